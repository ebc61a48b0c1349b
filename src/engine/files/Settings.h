#pragma once

#include <string>
#include <string_view>

/// Small preferences, kept in "settings.xml" in the writable directory. Every change is saved at once. Any thread.
///
/// A change that the file refuses, on a full or read-only disk, is kept in memory all the same: reads see it, and the
/// next write that works, of any setting or through `storeUnsaved`, stores it too.
namespace engine::settings {

/// Hears each write that the file refused. May come on any thread.
inline void (*_onRefused)() = nullptr;

bool getBool(std::string_view key, bool fallback);
int getInt(std::string_view key, int fallback);
float getFloat(std::string_view key, float fallback);
std::string getString(std::string_view key, std::string_view fallback = {});

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string value);

/// Tries again to write what the file refused. True when nothing waits to be written.
bool storeUnsaved();

}  // namespace engine::settings
