#pragma once

#include <string>

/// What the game asks of the machine it runs on. Main thread only, but for the language.
namespace engine::platform {

/// The user's language as a lower-case code such as "de", from the locale; "en" when that names none.
std::string getLanguage();

void setKeepScreenOn(bool keepOn);

/// While text input is on, typing reaches key listeners as text and the host does not use keys as controls.
void setTextInput(bool active);
bool isTextInputActive();

}  // namespace engine::platform
