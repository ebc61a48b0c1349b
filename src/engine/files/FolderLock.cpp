#include "engine/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine::files {
namespace {

constexpr const char* kLockFile = "running.lock";
constexpr mode_t kLockMode = 0644;

std::string withSlash(const std::string& folder) { return folder.ends_with('/') ? folder : folder + '/'; }

/// -1 when it cannot be opened: for reading will do where the folder refuses writes.
int openLockFile(const std::string& folder) {
  const std::string path = withSlash(folder) + kLockFile;
  const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
  return descriptor >= 0 ? descriptor : open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

FolderInUse::FolderInUse(const std::string& folder)
    : std::runtime_error("another copy of the game is using " + folder), folder(folder) {}

// Both the folder itself and a file in it: a network file system locks only a file opened for writing, and a folder
// that refuses writes may lack the file, though it locks itself. Where one cannot be locked, the other is. The folder
// comes first, so that a second copy finds it held before it would make a lock file that is missing.
FolderLock::FolderLock(const std::string& folder) {
  hold(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
  hold(openLockFile(folder), folder);
}

void FolderLock::hold(int descriptor, const std::string& folder) {
  if (descriptor < 0) return;
  _descriptors.push_back(descriptor);
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  for (const int opened : _descriptors) close(opened);
  throw FolderInUse(withSlash(folder));
}

FolderLock::~FolderLock() {
  for (const int descriptor : _descriptors) close(descriptor);
}

}  // namespace engine::files
