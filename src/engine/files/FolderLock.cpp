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

// Both a file in it and the folder itself: a network file system locks only a file opened for writing, and a folder
// that refuses writes may lack the file, though it locks itself. Where one cannot be locked, the other is.
FolderLock::FolderLock(const std::string& folder) {
  for (const int opened : {openLockFile(folder), open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}) {
    if (opened >= 0) _descriptors.push_back(opened);
  }
  for (const int descriptor : _descriptors) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) continue;
    for (const int opened : _descriptors) close(opened);
    throw FolderInUse(withSlash(folder));
  }
}

FolderLock::~FolderLock() {
  for (const int descriptor : _descriptors) close(descriptor);
}

}  // namespace engine::files
