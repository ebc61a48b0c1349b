/*
 * Turns packed text back into bytes, base64 through a small bit accumulator and compressed data
 * through a fixed buffer, one step at a time. Both build up a string and give nullopt in its place
 * when they fail.
 */
#include "engine/files/Codecs.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cstdint>

namespace engine {
namespace {
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kBase64Filler = "= \t\r\n";
// Adding 32 to the window bits makes zlib tell the two headers apart by itself.
constexpr int kDetectZlibOrGzip = MAX_WBITS + 32;
constexpr std::size_t kInflateStep = 16384;
}  // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char character : text) {
    const std::size_t digit = kBase64Alphabet.find(character);
    if (digit == std::string_view::npos) {
      if (kBase64Filler.find(character) == std::string_view::npos) return std::nullopt;
      continue;
    }
    bits = bits << 6 | static_cast<std::uint32_t>(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      // "TWE" has the digits 19, 22 and 4: after two, 1238 >> 4 gives 77, 'M', and four bits wait
      // for the next digit. Bits already given out stay above and are dropped by the cast.
      bytes.push_back(static_cast<char>(bits >> bitCount));
    }
  }
  return bytes;
}

std::optional<std::string> inflate(std::string_view packed, std::size_t maxSize) {
  z_stream stream{.next_in = reinterpret_cast<const Bytef*>(packed.data()),
                  .avail_in = static_cast<uInt>(packed.size())};
  if (inflateInit2(&stream, kDetectZlibOrGzip) != Z_OK) return std::nullopt;
  std::string bytes;
  int status = Z_OK;
  // The size is tested after each step, so the string passes maxSize by at most one buffer.
  while (status == Z_OK && bytes.size() <= maxSize) {
    char buffer[kInflateStep];
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = kInflateStep;
    status = ::inflate(&stream, Z_NO_FLUSH);
    bytes.append(buffer, kInflateStep - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || bytes.size() > maxSize) return std::nullopt;
  return bytes;
}

}  // namespace engine
