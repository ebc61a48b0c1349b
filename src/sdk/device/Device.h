#pragma once

#include <functional>
#include <string>
#include <vector>

/// The machine that the game runs on. With workers in lockstep it is an imaginary one, the same everywhere, which
/// speaks English and opens nothing.
namespace sdk::device {

/// The first of the languages that the device's user reads, such as "en", that `has` holds for; else English. Any
/// thread.
std::string chooseLanguage(const std::function<bool(const std::string&)>& has);
/// In megabytes.
int getMemorySize();
/// For hosts and tests, before the game starts: the user then reads that language alone.
void setLanguageCode(std::string code);
void setMemorySize(int megabytes);

/// False when nothing here opens such a link: a desktop has a browser, but no store.
bool openUrl(const std::string& url);
/// Every link opened so far, the oldest first.
const std::vector<std::string>& getOpenedUrls();

}  // namespace sdk::device
