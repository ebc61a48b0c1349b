#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::files {

/// Another process holds the folder.
struct FolderInUse : std::runtime_error {
  explicit FolderInUse(const std::string& folder);

  std::string folder;
};

/// Keeps every other process that locks the same folder out of it, for as long as it lives or the process runs: an
/// advisory lock, which the system lets go of when the process ends by any path, and which no program that this one
/// starts inherits. So one folder of saves and settings serves one game at a time.
class FolderLock {
 public:
  /// Throws FolderInUse, having written nothing, when another process holds the folder. One that is not there, or is a
  /// file, cannot be locked and is not, since no program can write there either.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  /// Keeps an opened descriptor, if it is one, and locks it. Throws, having closed every one, where another holds it.
  void hold(int descriptor, const std::string& folder);

  std::vector<int> _descriptors;
};

}  // namespace engine::files
