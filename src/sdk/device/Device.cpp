/*
 * Answers questions about the machine from the first source that applies: a value set by the host,
 * then a fixed one when workers run in lockstep, then the real platform. Links that were opened
 * are kept in a list.
 */
#include "sdk/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/app/Platform.h"
#include "engine/threads/Worker.h"

namespace sdk::device {
namespace {

constexpr const char* kEnglish = "en";
constexpr const char* kImaginaryLanguage = kEnglish;
constexpr int kImaginaryMemory = 4096;

std::optional<std::string> languageCode;
std::optional<int> memorySize;
std::vector<std::string> openedUrls;

std::vector<std::string> getLanguages() {
  if (languageCode) return {*languageCode};
  if (engine::Worker::isLockstep()) return {kImaginaryLanguage};
  return engine::platform::getLanguages();
}

}  // namespace

std::string chooseLanguage(const std::function<bool(const std::string&)>& has) {
  const std::vector<std::string> languages = getLanguages();
  const auto chosen = std::ranges::find_if(languages, has);
  // English is the answer even if `has` refused it, so a caller may still find nothing for the
  // code it gets.
  return chosen != languages.end() ? *chosen : kEnglish;
}

int getMemorySize() {
  return memorySize.value_or(engine::Worker::isLockstep() ? kImaginaryMemory : SDL_GetSystemRAM());
}

void setLanguageCode(std::string code) { languageCode = std::move(code); }

void setMemorySize(int megabytes) { memorySize = megabytes; }

bool openUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
  // In lockstep the browser is not called, yet the link is recorded and reported as opened. Links
  // with other schemes have already failed by then, in lockstep too.
  if (!engine::Worker::isLockstep() && SDL_OpenURL(url.c_str()) != 0) return false;
  openedUrls.push_back(url);
  return true;
}

const std::vector<std::string>& getOpenedUrls() { return openedUrls; }

}  // namespace sdk::device
