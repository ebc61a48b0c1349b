/*
 * Looks a name up in each root and, within it, in each search path, and takes the first regular
 * file; reading and existence checks both go through resolve(). The lists and the folder for saves
 * sit in one process-wide Folders, and its mutex is not recursive, so a function that holds it
 * must not call another that takes it. Writing goes to the path as given, without a lookup. The
 * folder for saves is chosen when first asked for, unless one was set before.
 */
#include "engine/files/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine::files {
namespace {

constexpr const char* kDataFolderName = "super-fendrel";
constexpr std::size_t kAccountTextBytes = 16 << 10;  // an account's name, home and shell, with much to spare

struct Folders {
  std::mutex mutex;
  std::vector<std::string> roots;  // the winner first
  // The empty entry stands for the root itself and must stay first: preferSearchPath() counts on
  // it.
  std::vector<std::string> searchPaths{""};
  std::string writable;
};

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::string withSlash(std::string folder) { return folder.ends_with('/') ? std::move(folder) : folder + '/'; }

bool isFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

bool isFromRoot(const char* path) { return path && *path == '/'; }

/// $HOME, else the account's home in the password database, as launchers and services may leave HOME out. A path that
/// is not from the root names no folder: it would be a different one in each folder that the game starts from.
std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); isFromRoot(home)) return home;
  passwd account{};
  passwd* found = nullptr;
  // The strings in `account` point into this buffer, so it must live until the home is copied out.
  std::vector<char> texts(kAccountTextBytes);
  getpwuid_r(getuid(), &account, texts.data(), texts.size(), &found);
  return found && isFromRoot(found->pw_dir) ? found->pw_dir : ".";
}

/// A relative $XDG_DATA_HOME is to be ignored, by the desktop's rules.
std::string userDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); isFromRoot(data)) return withSlash(data);
  return withSlash(homeFolder()) + ".local/share/";
}

std::string createdFolder(const std::string& folder) {
  std::error_code ignored;  // whoever writes there reports the failure
  std::filesystem::create_directories(folder, ignored);
  return withSlash(std::filesystem::absolute(folder, ignored));
}

}  // namespace

void addRoot(std::string folder) {
  auto& folders = immortal<Folders>();
  const std::scoped_lock lock(folders.mutex);
  // Made absolute, so that a later change of the working directory does not move the root.
  folders.roots.insert(folders.roots.begin(), withSlash(std::filesystem::absolute(std::move(folder))));
}

void addSearchPath(std::string subfolder) {
  auto& folders = immortal<Folders>();
  const std::scoped_lock lock(folders.mutex);
  folders.searchPaths.push_back(withSlash(std::move(subfolder)));
}

bool preferSearchPath(const std::string& subfolder, bool preferred) {
  auto& folders = immortal<Folders>();
  const std::scoped_lock lock(folders.mutex);
  std::vector<std::string>& paths = folders.searchPaths;
  const std::string path = withSlash(subfolder);
  const bool isPreferred = paths.size() > 1 && paths[1] == path;  // the roots' own files come first
  // Only the second place counts as preferred. With "", "a/", "b/", preferring "b" gives "", "b/",
  // "a/", "b/", and taking it out again removes the copy in front and leaves the older entry.
  if (isPreferred == preferred) return false;
  if (preferred) {
    paths.insert(paths.begin() + 1, path);
  } else {
    paths.erase(paths.begin() + 1);
  }
  return true;
}

std::string resolve(std::string_view name) {
  if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : std::string();
  auto& folders = immortal<Folders>();
  const std::scoped_lock lock(folders.mutex);
  // Roots outweigh search paths: a match in the last subfolder of a newer root beats an older
  // root's own file.
  for (const std::string& root : folders.roots) {
    for (const std::string& subfolder : folders.searchPaths) {
      if (std::string path = (root + subfolder).append(name); isFile(path)) return path;
    }
  }
  return {};
}

bool exists(std::string_view name) { return !resolve(name).empty(); }

std::optional<std::string> read(std::string_view name) {
  const std::string path = resolve(name);
  std::error_code error;
  // A name that was not found gives an empty path, which sets `error` here and ends in nullopt.
  const auto size = std::filesystem::file_size(path, error);
  const File file(std::fopen(path.c_str(), "rb"));
  if (error || !file) return std::nullopt;
  std::string bytes(size, '\0');
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

bool writeAtomically(const std::string& path, std::string_view bytes) {
  // Beside the target, as rename() works only within one file system.
  const std::string draft = path + ".new";
  const File file(std::fopen(draft.c_str(), "wb"));
  // The order carries the promise: fsync() puts the bytes on the disk before rename() swaps the
  // draft in, or a crash could leave the final name on unwritten data. A step that fails stops the
  // rest, so the old file stays.
  const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                       std::rename(draft.c_str(), path.c_str()) == 0;
  if (!written) std::remove(draft.c_str());
  return written;
}

std::string getWritablePath() {
  auto& folders = immortal<Folders>();
  const std::scoped_lock lock(folders.mutex);
  if (folders.writable.empty()) folders.writable = createdFolder(userDataFolder() + kDataFolderName);
  return folders.writable;
}

void setWritablePath(const std::string& folder) {
  auto& folders = immortal<Folders>();
  const std::scoped_lock lock(folders.mutex);
  folders.writable = createdFolder(folder);
}

}  // namespace engine::files
