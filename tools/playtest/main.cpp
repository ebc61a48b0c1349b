/*
 * Runs a script against one simulation, line by line, and turns the outcome into the exit status.
 * An error in a line is reported with its place, followed by the game's state as JSON, and ends
 * the run. Errors from before the first line, such as bad arguments, are reported by main without
 * a place.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/files/FolderLock.h"
#include "playtest/Commands.h"
#include "playtest/Simulation.h"
#include "playtest/State.h"
#include "playtest/ValueText.h"
#include "playtest/Words.h"

using namespace playtest;

namespace {

ExitStatus report(const std::string& where, const std::exception& error) {
  std::cerr << "playtest: " << where << error.what() << '\n';
  if (const auto* failure = dynamic_cast<const Failure*>(&error)) return failure->status;
  // The folder that --data names cannot be used now, as a bad argument cannot.
  return dynamic_cast<const engine::files::FolderInUse*>(&error) ? ExitStatus::BadScript : ExitStatus::FatalError;
}

ExitStatus runScript(const Options& options, std::istream& script) {
  Simulation simulation(options);
  int lineNumber = 1;
  for (std::string line; std::getline(script, line); ++lineNumber) {
    try {
      runCommand(simulation, line);
    } catch (const std::exception& error) {
      const ExitStatus status = report(options.script + ':' + std::to_string(lineNumber) + ": " + line + ": ", error);
      std::cerr << toJson(readState(simulation)) << '\n';
      return status;
    }
  }
  return ExitStatus::Done;
}

ExitStatus run(const Options& options) {
  if (options.script == "-") return runScript(options, std::cin);
  std::ifstream file(options.script);
  // On some platforms a directory opens as a stream and fails only when read, so it is ruled out
  // here.
  if (!file || std::filesystem::is_directory(options.script)) throw badScript("cannot read " + options.script);
  return runScript(options, file);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The program's own name, argv[0], is left out.
    return static_cast<int>(run(parseOptions(Words({argv + 1, argv + argc}))));
  } catch (const std::exception& error) {
    return static_cast<int>(report("", error));
  }
}
