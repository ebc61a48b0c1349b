#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "playtest/TemporaryFolder.h"

inline const std::filesystem::path kPrograms = std::filesystem::read_symlink("/proc/self/exe").parent_path();

struct Outcome {
  int status;
  std::string output;  // and errors
};

/// Runs a shell command with the programs on the path and a data folder of its own.
inline Outcome runShell(const std::string& command) {
  const playtest::TemporaryFolder home;
  const std::string setUp = "cd " + home.getPath() + "; export XDG_DATA_HOME=$PWD XDG_RUNTIME_DIR=$PWD PATH='" +
                            kPrograms.native() + "':$PATH;";
  FILE* pipe = popen((setUp + "exec 2>&1;" + command).c_str(), "r");
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

struct Case {
  const char* command;
  int status;
  const char* says;
};

/// Runs the command, and expects its status and that it says something.
inline Outcome check(const Case& test) {
  const Outcome outcome = runShell(test.command);
  EXPECT_EQ(outcome.status, test.status) << test.command << '\n' << outcome.output;
  EXPECT_NE(outcome.output.find(test.says), std::string::npos) << test.command << '\n' << outcome.output;
  return outcome;
}
