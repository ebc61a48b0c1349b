/*
 * Decodes a byte stream that opens with a magic word and a table of texts. Numbers, counts and
 * text indices are all varints, and each read cuts its bytes off the front of `_rest`.
 */
#include "skeleton/read/BinarySource.h"

#include <cmath>

namespace skeleton {
namespace {
constexpr std::string_view kMagic = "FSKL";
constexpr double kUnitsInOne = 10'000;
constexpr int kBitsPerByte = 7;
constexpr int kMaxBits = 56;
constexpr uint8_t kMoreFollows = 0x80;
}  // namespace

BinarySource::BinarySource(std::string_view bytes) : _rest(bytes) {
  require(take(kMagic.size()) == kMagic, "not a skeleton file");
  list("texts", [this] {
    _texts.push_back(take(varint()));
    require(_texts.back().size() <= kMaxTextLength, "a text is too long");
  });
}

float BinarySource::number(const char*, float) {
  const uint64_t zigzag = varint();
  const auto half = static_cast<double>(zigzag >> 1);
  // The lowest bit is the sign: 4 gives 2 and so 0.0002, while 3 gives -1 - 1 = -2 and so -0.0002.
  const double value = (zigzag & 1 ? -half - 1 : half) / kUnitsInOne;
  require(std::abs(value) <= kMaxMagnitude, "a number is too large");
  return static_cast<float>(value);
}

std::string BinarySource::text(const char*) {
  const uint64_t index = varint();
  require(index < _texts.size(), "a text is not in the table");
  return std::string(_texts[index]);
}

void BinarySource::list(const char*, const std::function<void()>& readItem) {
  // Nothing is reserved and every item takes a byte at least, so a false count runs into the end of the file.
  for (uint64_t count = varint(); count > 0; --count) readItem();
}

std::string_view BinarySource::take(uint64_t count) {
  // `remove_prefix` past the end is undefined, so the count is tested first.
  require(count <= _rest.size(), "the file is cut short");
  const std::string_view bytes = _rest.substr(0, count);
  _rest.remove_prefix(count);
  return bytes;
}

uint64_t BinarySource::varint() {
  uint64_t value = 0;
  for (int shift = 0; shift < kMaxBits; shift += kBitsPerByte) {
    const auto byte = static_cast<uint8_t>(take(1).front());
    // Seven bits a byte, lowest first: 0x96 0x01 gives 22 + (1 << 7) = 150. Eight bytes at most
    // keep the shift within 64 bits.
    value |= static_cast<uint64_t>(byte % kMoreFollows) << shift;
    if (byte < kMoreFollows) return value;
  }
  throw FormatError("a number never ends");
}

}  // namespace skeleton
