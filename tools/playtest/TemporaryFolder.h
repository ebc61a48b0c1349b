#pragma once

#include <string>

namespace playtest {

/// A fresh folder that is removed, with all it holds, at the end of the scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& getPath() const { return _path; }

 private:
  std::string _path;
};

}  // namespace playtest
