/*
 * Turns the text of a tile layer into gids. decodeTileData() picks a decoder by the encoding; each
 * decoder returns as many gids as it finds, and the result is then held against the count that the
 * layer needs.
 */
#include "game/stages/TileData.h"

#include <charconv>

#include "engine/files/Codecs.h"

namespace {

constexpr std::string_view kCsvSeparators = ", \t\r\n";

std::vector<Gid> fromCsv(std::string_view text) {
  std::vector<Gid> gids;
  // A run of separators counts as one, so "5, 0,,7" gives the three gids 5, 0 and 7.
  for (auto start = text.find_first_not_of(kCsvSeparators); start != std::string_view::npos;
       start = text.find_first_not_of(kCsvSeparators, text.find_first_of(kCsvSeparators, start))) {
    gids.push_back(parseGid(text.substr(start)));
  }
  return gids;
}

std::vector<Gid> fromBase64(std::string_view text, std::string_view compression, std::size_t count) {
  auto bytes = engine::decodeBase64(text);
  if (bytes && !compression.empty()) bytes = engine::inflate(*bytes, count * sizeof(Gid));
  std::vector<Gid> gids(bytes ? bytes->size() / sizeof(Gid) : 0);
  for (std::size_t i = 0; i < gids.size() * sizeof(Gid); ++i) {
    // Without the cast, a byte of 0xFF could widen as -1 and set all the higher bits. The bytes 2,
    // 1, 0, 0 give 2 + 256 = 258.
    gids[i / sizeof(Gid)] |= Gid{static_cast<std::uint8_t>((*bytes)[i])} << (i % sizeof(Gid) * 8);  // little-endian
  }
  return gids;
}

}  // namespace

Gid parseGid(std::string_view text) {
  Gid gid = 0;
  // Stops at the first character that is not a digit, which lets fromCsv() pass all the rest of
  // its text. On failure or overflow, gid keeps its 0.
  std::from_chars(text.data(), text.data() + text.size(), gid);
  return gid;
}

std::optional<std::vector<Gid>> decodeTileData(std::string_view text, std::string_view encoding,
                                               std::string_view compression, std::size_t count) {
  std::vector<Gid> gids;
  if (encoding == "csv") gids = fromCsv(text);
  if (encoding == "base64") gids = fromBase64(text, compression, count);
  // An unknown encoding has left the list empty, so it ends here too unless count is 0.
  if (gids.size() < count) return std::nullopt;
  gids.resize(count);
  return gids;
}
