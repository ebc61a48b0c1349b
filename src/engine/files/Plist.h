#pragma once

#include <string_view>

#include "engine/base/Value.h"

namespace engine {

/// An XML property list, with its numbers as strings. Null when it is not well formed.
Value parsePlist(std::string_view document);

}  // namespace engine
