#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Finding and reading the game's files. Any thread.
namespace engine::files {

/// Adds a folder of assets. A file in a folder added later wins.
void addRoot(std::string folder);

/// Adds a subfolder of the roots in which names are also looked for, after those added before.
void addSearchPath(std::string subfolder);

/// Puts a subfolder of the roots before every other search path, so that its files win over those of the same names in
/// the others, though not over a root's own, or takes it out again. False when it already was as asked.
bool preferSearchPath(const std::string& subfolder, bool preferred);

/// The full path of a file, or empty when there is none. An absolute path is taken as it is.
std::string resolve(std::string_view name);

bool exists(std::string_view name);

/// All the bytes of a file, found as by resolve().
std::optional<std::string> read(std::string_view name);

/// Replaces the file at `path` so that a crash leaves either the old content or the new.
bool writeAtomically(const std::string& path, std::string_view bytes);

/// The folder for saves and settings, ending in a slash: the user's data folder unless a host sets another.
/// It is created on the first call.
std::string getWritablePath();
void setWritablePath(const std::string& folder);

}  // namespace engine::files
