#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/stages/TiledMapInfo.h"

/// A gid written in decimal; 0 for anything else.
Gid parseGid(std::string_view text);

/// The first `count` gids in the text of a layer's "data" element, which is "csv" or "base64" and may be compressed.
/// Nothing when the text is damaged or holds fewer.
std::optional<std::vector<Gid>> decodeTileData(std::string_view text, std::string_view encoding,
                                               std::string_view compression, std::size_t count);
