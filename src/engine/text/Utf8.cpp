/*
 * Turns UTF-8 into code points by reading a sequence's length from the leading ones of its first
 * byte, then shifting in the continuations that follow.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCode = U'\U0010FFFF';
constexpr int kLongestSequence = 4;
constexpr int kBitsPerContinuation = 6;

/// The number of leading ones: 0 for ASCII, 1 for a continuation, else the length of the sequence.
int getMark(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }
// For 0xC3 0xA9 the marks are 2 and 1, the payloads 3 and 0x29, and 3 << 6 | 0x29 is 0xE9.
char32_t getPayload(char byte) { return byte & (0x7F >> getMark(byte)); }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string letters;
  for (auto byte = text.begin(); byte != text.end();) {
    const int length = getMark(*byte);
    char32_t code = getPayload(*byte++);
    int read = 1;
    // Stopping at a byte that is no continuation leaves it to start the next letter, so a sequence
    // cut short costs one replacement.
    for (; read < length && byte != text.end() && getMark(*byte) == 1; ++read) {
      code = code << kBitsPerContinuation | getPayload(*byte++);
    }
    const bool valid = length == 0 || (length > 1 && length <= kLongestSequence && read == length && code <= kLastCode);
    letters += valid ? code : kReplacement;
  }
  return letters;
}

}  // namespace engine
