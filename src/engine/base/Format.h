#pragma once

#include <string>

namespace engine {

/// printf into a string. The pattern must be a literal, never a translated text.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace engine
