#pragma once

#include <string>

namespace playtest {

class Simulation;

/// Carries out one line of a script, answering on standard output. Throws a Failure when the line is bad or what it
/// expects is not so.
void runCommand(Simulation& simulation, const std::string& line);

}  // namespace playtest
