#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace sdk {

/// The bools, numbers and strings of a JSON object; nothing when the text is not one.
std::optional<engine::ValueMap> parseFlatJson(std::string_view text);

/// The same from a file. One that is missing or malformed gives an empty map.
engine::Value readFlatJson(const std::string& file);

}  // namespace sdk
