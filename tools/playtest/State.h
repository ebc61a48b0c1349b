#pragma once

#include <string>

#include "engine/base/Value.h"

namespace playtest {

class Simulation;

/// One key of the state; null while it does not apply. Throws a Failure for a key that does not exist.
engine::Value readState(const Simulation& simulation, const std::string& key);
/// All the keys that apply now.
engine::ValueMap readState(const Simulation& simulation);

}  // namespace playtest
