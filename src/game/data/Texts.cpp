/*
 * Fills placeholders in translated texts and looks the texts up by key.
 */
#include "game/data/Texts.h"

#include "game/data/LanguageManager.h"

std::string substitute(std::string_view pattern, const engine::ValueVector& arguments) {
  constexpr std::size_t kPlaceholderLength = 2;
  std::string text;
  auto argument = arguments.begin();
  // Each turn takes one or two characters off the front, so the loop ends. Arguments go straight
  // to the result and are not searched for placeholders.
  while (!pattern.empty()) {
    // Takes both signs at once, so "%%d" gives "%d" and uses up no argument. "%d%%" with 50 gives
    // "50%".
    if (pattern.starts_with("%%")) {
      text += '%';
      pattern.remove_prefix(kPlaceholderLength);
    } else if ((pattern.starts_with("%d") || pattern.starts_with("%s")) && argument != arguments.end()) {
      text += (argument++)->asString();
      pattern.remove_prefix(kPlaceholderLength);
    } else {
      // A placeholder left without an argument also ends up here, and is copied one character at a
      // time.
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string localized(std::string_view key) { return LanguageManager::_singleton->getString(key); }
