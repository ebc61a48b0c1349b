#pragma once

#include <string>

#include "engine/base/Value.h"

namespace playtest {

/// On one line, with three decimals at most.
std::string toJson(const engine::Value& value);

/// Whether a value is what a script wrote: its JSON, a string as it stands, or a list's items joined by commas.
/// Against a list, `+NAME` asks only that it is among them and `-NAME` that it is not.
/// Against a number, `>N` asks only that it is greater.
bool matches(const engine::Value& value, const std::string& expected);

}  // namespace playtest
