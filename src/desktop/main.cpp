#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "desktop/Desktop.h"
#include "engine/base/Diagnostics.h"
#include "game/data/LanguageManager.h"
#include "game/data/Texts.h"

namespace {

constexpr engine::Size kDefaultSize{1280, 720};
constexpr int kBadArguments = 2;

std::optional<engine::Size> readSize(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return kDefaultSize;
  return arguments.size() == 2 && arguments[0] == "--size" ? engine::parseWindowSize(arguments[1]) : std::nullopt;
}

/// SDL's box on X draws in the locale that the environment names, and where that is not installed, or takes other
/// letters than UTF-8's, in one that would cut the text short at its first letter beyond ASCII. The texts are UTF-8,
/// which every system has a locale for.
void drawInUtf8() {
  const locale_t named = newlocale(LC_ALL_MASK, "", nullptr);
  const bool takesUtf8 = named && std::string_view(nl_langinfo_l(CODESET, named)) == "UTF-8";
  if (named) freelocale(named);
  if (!takesUtf8) setenv("LC_ALL", "C.UTF-8", 1);
}

/// In the device's language, which the game settled on at its first start: its settings are the other copy's.
void sayAlreadyRunning(const engine::files::FolderInUse& error) {
  LanguageManager::_singleton->load(LanguageManager::deviceLanguageOrEnglish());
  const std::string text = localized("already_running");
  engine::diagnostics::warn(error.folder + ": " + text);
  // Where there is no display to show it on, the line says it.
  drawInUtf8();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, Desktop::kTitle, text.c_str(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const auto size = readSize({argv + 1, argv + argc});
  if (!size) {
    engine::diagnostics::warn("usage: fendrel [--size WxH]");
    return kBadArguments;
  }
  try {
    Desktop(*size).run();
  } catch (const engine::files::FolderInUse& error) {
    sayAlreadyRunning(error);
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    engine::diagnostics::warn(error.what());
    return EXIT_FAILURE;
  }
}
