#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What is not UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
