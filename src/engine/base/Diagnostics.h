#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What went wrong without stopping the game. Any thread.
///
/// What must stop the game is thrown as a std::exception; the host prints its text and exits.
namespace engine::diagnostics {

/// Writes one line to standard error.
void warn(std::string_view message);

/// Notes a picture, skeleton, sound, font or text that was to be shown or played and could not be found or read.
void reportMissing(std::string_view name);

/// Every name reported so far, once each, sorted.
std::vector<std::string> getMissing();

}  // namespace engine::diagnostics
