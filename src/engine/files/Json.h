#pragma once

#include <rapidjson/fwd.h>

#include <string_view>

namespace engine {

/// Parses strict JSON. False, leaving the document null, on any error or when the nesting is so deep that walking the
/// document could overflow the stack.
bool parseJson(std::string_view text, rapidjson::Document& document);

}  // namespace engine
