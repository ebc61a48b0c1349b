/*
 * Finds the text for a key in three tables, asked in turn: the device's strings, the chosen
 * language, then English. load() settles the language from the stored setting or the device, and
 * fills the tables from XML files. The common strings are read first, because their names are
 * replaced by their text within each entry loaded after them.
 */
#include "game/data/LanguageManager.h"

#include <tinyxml2.h>

#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "sdk/device/Device.h"

namespace {

constexpr const char* kEnglish = "en";
constexpr const char* kLanguageSetting = "game_language_2";
constexpr const char* kCommonStringsFile = "languages/strings.xml";

const SingletonInstance<LanguageManager> instance;

std::string folderOf(const std::string& code) { return "languages/values-" + code + '/'; }

std::string deviceTextFile(const std::string& code) { return folderOf(code) + "device_strings.xml"; }

std::string withFragments(std::string text, const LanguageManager::Table& fragments) {
  for (const auto& [name, fragment] : fragments) {
    // The search goes on behind the inserted text, so a fragment that contains its own name does
    // not loop forever.
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + fragment.size())) {
      text.replace(at, name.size(), fragment);
    }
  }
  return text;
}

}  // namespace

void LanguageManager::load() {
  std::string code = engine::settings::getString(kLanguageSetting);
  if (!isLanguageSupport(code)) {
    code = deviceLanguageOrEnglish();
    engine::settings::setString(kLanguageSetting, code);
  }
  load(code);
}

void LanguageManager::load(const std::string& code) {
  if (!_commonStringsLoaded) loadLanguageFile(kCommonStringsFile, _commonStrings);
  // Set only after the common file is read, so its own entries are stored without replacement.
  _commonStringsLoaded = true;

  _currentLanguage = code;
  loadLanguage(kEnglish, _baseStrings);
  loadCurrentLanguage();
  loadDeviceLanguage();
}

std::string LanguageManager::getString(std::string_view key) const {
  for (const Table* table : {&_deviceStrings, &_currentStrings, &_baseStrings}) {
    if (const auto entry = table->find(key); entry != table->end()) return entry->second;
  }
  // Noted, so that a check finds the text that a screen asked for in vain.
  if (!key.empty()) engine::diagnostics::reportMissing(key);
  return std::string(key);
}

// The device's strings stay as they are, since they follow the device and not this choice.
void LanguageManager::setCurrent(const std::string& code) {
  if (code == _currentLanguage) return;
  engine::settings::setString(kLanguageSetting, code);
  _currentLanguage = code;
  loadCurrentLanguage();
}

bool LanguageManager::isLanguageSupport(const std::string& code) {
  return engine::files::exists(languageTextFile(code));
}

std::string LanguageManager::languageTextFile(const std::string& code) { return folderOf(code) + "strings.xml"; }

std::string LanguageManager::deviceLanguageOrEnglish() { return sdk::device::chooseLanguage(isLanguageSupport); }

void LanguageManager::loadCurrentLanguage() {
  _currentStrings.clear();
  // English is already in the base table, so the current one stays empty and lookups fall through
  // to it.
  if (_currentLanguage != kEnglish) loadLanguage(_currentLanguage, _currentStrings);
}

void LanguageManager::loadDeviceLanguage() {
  const auto has = [](const std::string& code) { return engine::files::exists(deviceTextFile(code)); };
  loadLanguageFile(deviceTextFile(sdk::device::chooseLanguage(has)), _deviceStrings);
}

void LanguageManager::loadLanguageFile(const std::string& path, Table& table) const {
  const std::string xml = engine::files::read(path).value_or("");
  tinyxml2::XMLDocument document;
  // Returning before the clear leaves the table as it was. The current language was cleared by its
  // caller, so there a failed file means English text.
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return;
  const tinyxml2::XMLElement* root = document.FirstChildElement("resources");
  if (!root) return;

  table.clear();
  for (const auto* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
    const char* key = entry->Attribute("name");
    const char* text = entry->GetText();
    // An entry without text is left out, so that the lookup goes on to the next table. An empty
    // key among the common strings would match at every position and never let withFragments()
    // end.
    if (key && *key && text && *text) table[key] = _commonStringsLoaded ? withFragments(text, _commonStrings) : text;
  }
}
