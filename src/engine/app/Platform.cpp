#include "engine/app/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine::platform {
namespace {

bool textInputActive = false;

/// The language of a locale or of an entry of $LANGUAGE, such as "pt" of "pt_BR.UTF-8"; empty for "C".
std::string languageOf(std::string_view locale) {
  const auto end = std::ranges::find_if_not(locale, [](char c) { return c >= 'a' && c <= 'z'; });
  return {locale.begin(), end};
}

/// That of the texts; "C" where none is set.
std::string_view getLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return locale;
  }
  return "C";
}

}  // namespace

std::vector<std::string> getLanguages() {
  const std::string_view locale = getLocale();
  std::vector<std::string> languages;
  // The plain locales ask for untranslated texts, so the list is not heard where one is set. "C.UTF-8", where many
  // systems begin, chooses no language and leaves the list its say.
  const char* list = std::getenv("LANGUAGE");
  if (list && locale != "C" && locale != "POSIX") {
    for (std::string_view rest = list; !rest.empty();) {
      const std::size_t end = std::min(rest.find(':'), rest.size());
      if (std::string language = languageOf(rest.substr(0, end)); !language.empty()) languages.push_back(language);
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }
  const std::string own = languageOf(locale);
  languages.push_back(own.empty() ? "en" : own);
  return languages;
}

void setKeepScreenOn(bool keepOn) { keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void setTextInput(bool active) { textInputActive = active; }

bool isTextInputActive() { return textInputActive; }

}  // namespace engine::platform
