#pragma once

#include <string>
#include <vector>

/// What the game asks of the machine it runs on. Main thread only, but for the language.
namespace engine::platform {

/// The languages that the user reads, the first preferred, as lower-case codes such as "de": those of $LANGUAGE, then
/// that of the locale, or "en" where it names none. Never empty.
std::vector<std::string> getLanguages();

void setKeepScreenOn(bool keepOn);

/// While text input is on, typing reaches key listeners as text and the host does not use keys as controls.
void setTextInput(bool active);
bool isTextInputActive();

}  // namespace engine::platform
