#include "engine/app/Platform.h"

#include <SDL.h>

#include <cstdlib>

namespace engine::platform {
namespace {
bool textInputActive = false;
}

std::string getLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    std::string code;
    for (; *locale >= 'a' && *locale <= 'z'; ++locale) code += *locale;
    return code.empty() ? "en" : code;
  }
  return "en";
}

void setKeepScreenOn(bool keepOn) { keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void setTextInput(bool active) { textInputActive = active; }

bool isTextInputActive() { return textInputActive; }

}  // namespace engine::platform
