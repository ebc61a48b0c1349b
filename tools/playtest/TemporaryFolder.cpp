#include "playtest/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace playtest {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "fendrel-playtest-XXXXXX") {
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace playtest
