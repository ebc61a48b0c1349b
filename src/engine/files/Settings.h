#pragma once

#include <string>
#include <string_view>

/// Small preferences, kept in "settings.xml" in the writable directory. Every change is saved at once. Any thread.
namespace engine::settings {

bool getBool(std::string_view key, bool fallback);
int getInt(std::string_view key, int fallback);
float getFloat(std::string_view key, float fallback);
std::string getString(std::string_view key, std::string_view fallback = {});

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string value);

}  // namespace engine::settings
