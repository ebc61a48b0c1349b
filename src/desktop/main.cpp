#include <SDL.h>

#include <cstdlib>
#include <exception>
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

/// In the device's language, which the game settled on at its first start: its settings are the other copy's.
void sayAlreadyRunning(const engine::files::FolderInUse& error) {
  LanguageManager::_singleton->load(LanguageManager::deviceLanguageOrEnglish());
  const std::string text = localized("already_running");
  engine::diagnostics::warn(error.folder + ": " + text);
  // Where there is no display to show it on, the line says it.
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
