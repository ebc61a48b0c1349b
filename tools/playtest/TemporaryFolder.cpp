#include "playtest/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "playtest/Failure.h"

namespace playtest {
namespace {

// The environment sets a run up as much as its arguments do, so a folder for temporary files that cannot be had is a
// bad argument, not the game's fault.
[[noreturn]] void refuseTemporaryRoot(const std::string& reason) {
  const char* named = std::getenv("TMPDIR");
  throw badScript("no temporary folder can be made in " + (named ? "TMPDIR " + std::string(named) : "/tmp") + ": " +
                  reason);
}

std::filesystem::path findTemporaryRoot() {
  std::error_code error;
  std::filesystem::path root = std::filesystem::temp_directory_path(error);
  if (error) refuseTemporaryRoot(error.message());
  return root;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : _path(findTemporaryRoot() / "fendrel-playtest-XXXXXX") {
  if (!mkdtemp(_path.data())) refuseTemporaryRoot(std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace playtest
