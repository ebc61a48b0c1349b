#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "playtest/TemporaryFolder.h"

inline const std::filesystem::path kPrograms = std::filesystem::read_symlink("/proc/self/exe").parent_path();

struct Outcome {
  int status;
  std::string output;  // and errors
};

/// Runs a shell command with the programs on the path and a data folder of its own, and hears each line that it says
/// as it says it.
inline Outcome runShell(const std::string& command, const std::function<void(const std::string&)>& hear = {}) {
  const playtest::TemporaryFolder home;
  const std::string setUp = "cd " + home.getPath() + "; export XDG_DATA_HOME=$PWD XDG_RUNTIME_DIR=$PWD PATH='" +
                            kPrograms.native() + "':$PATH;";
  FILE* pipe = popen((setUp + "exec 2>&1;" + command).c_str(), "r");
  std::string output;
  for (std::array<char, 4096> line{}; std::fgets(line.data(), line.size(), pipe);) {
    output += line.data();
    if (hear) hear(line.data());
  }
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

struct Case {
  const char* command;
  int status;
  const char* says;
};

/// Runs the command, and expects its status and that it says something.
inline Outcome check(const Case& test, const std::function<void(const std::string&)>& hear = {}) {
  const Outcome outcome = runShell(test.command, hear);
  EXPECT_EQ(outcome.status, test.status) << test.command << '\n' << outcome.output;
  EXPECT_NE(outcome.output.find(test.says), std::string::npos) << test.command << '\n' << outcome.output;
  return outcome;
}
