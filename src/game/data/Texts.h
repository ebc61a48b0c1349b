#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

/// Puts the arguments, in order, in place of each "%d" or "%s"; "%%" is a per cent sign. Anything else, and a
/// placeholder without an argument, stays as it is, so no translation can do harm.
std::string substitute(std::string_view pattern, const engine::ValueVector& arguments);

/// The text of a key in the player's language.
std::string localized(std::string_view key);

/// The same with integers and strings substituted: `localized("purchased_gold_success", amount)`.
template <typename... Arguments>
std::string localized(std::string_view key, const Arguments&... arguments) {
  return substitute(localized(key), {engine::Value(arguments)...});
}
