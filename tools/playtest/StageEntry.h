#pragma once

#include <string>

namespace playtest {

class Simulation;

/// Whether the title has loaded the game's data and takes a tap, or has taken one.
bool isStartedUp();

/// Finishes start-up, skips the tutorial and runs up to the first frame of a stage, which for one seed is always the
/// same; or up to the message that it cannot be built.
///
/// The name is "Z-S", counting from 1, or that of another map such as "test-things", which then stands in for 1-1.
void enterStage(Simulation& simulation, const std::string& name);

}  // namespace playtest
