#include "support/RefusingDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* kFillerName = "/filler";
constexpr const char* kMemorySize = "size=256k";

void writeFile(const char* path, const std::string& text) { std::ofstream(path) << text; }

/// Root mounts in a namespace of its own; anyone else first becomes root of a user namespace, which only a process
/// with one thread may enter.
bool enterOwnMountNamespace() {
  static const bool entered = [] {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (user != 0) {
      if (unshare(CLONE_NEWUSER) != 0) return false;
      writeFile("/proc/self/setgroups", "deny");
      writeFile("/proc/self/uid_map", "0 " + std::to_string(user) + " 1");
      writeFile("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
    }
    return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }();
  return entered;
}

void check(bool success, const char* what) {
  if (!success) throw std::runtime_error(std::string("Cannot ") + what + ": " + std::strerror(errno));
}

}  // namespace

RefusingDisk::RefusingDisk(std::string folder, Kind kind) : _folder(std::move(folder)), _kind(kind) {
  if (!enterOwnMountNamespace()) return;
  _mounted = kind == Kind::ReadOnly || mount("tmpfs", _folder.c_str(), "tmpfs", 0, kMemorySize) == 0;
}

RefusingDisk::~RefusingDisk() {
  if (_mounted && _kind == Kind::Full) umount2(_folder.c_str(), MNT_DETACH);
  if (_refusing && _kind == Kind::ReadOnly) umount2(_folder.c_str(), MNT_DETACH);
}

void RefusingDisk::refuse() {
  _refusing = true;
  // A new binding: the kernel will not make one read-only while a file is open for writing through it.
  if (_kind == Kind::ReadOnly) {
    check(mount(_folder.c_str(), _folder.c_str(), nullptr, MS_BIND, nullptr) == 0, "bind");
    check(mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0, "remount");
    return;
  }
  const int filler = open((_folder + kFillerName).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  check(filler >= 0, "make the filler");
  const std::vector<char> block(4096, 'x');
  while (write(filler, block.data(), block.size()) > 0) {
  }
  const bool full = errno == ENOSPC;
  close(filler);
  check(full, "fill the disk");
}

void RefusingDisk::allow() {
  _refusing = false;
  // What was opened through the read-only binding stays read-only, as after a remount.
  if (_kind == Kind::ReadOnly) {
    check(umount2(_folder.c_str(), MNT_DETACH) == 0, "unbind");
    return;
  }
  check(unlink((_folder + kFillerName).c_str()) == 0, "remove the filler");
}
