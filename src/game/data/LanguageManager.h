#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/core/Singleton.h"

/// The game's texts, read from "languages/". Languages are named by their codes, such as "en".
class LanguageManager : public Singleton<LanguageManager> {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  /// Reads the tables. The first start settles on the first of the device's languages that the game has, else on
  /// English.
  void load();
  /// Reads the tables of that language, and leaves the settings alone.
  void load(const std::string& code);

  /// From the device's strings, else the chosen language, else English, else the key itself.
  std::string getString(std::string_view key) const;
  /// A language's name as shown to the player.
  std::string getName(const std::string& code) const { return getString("lang_" + code); }

  const std::string& getCurrentLanguage() const { return _currentLanguage; }
  /// Texts already on screen stay as they are.
  void setCurrent(const std::string& code);

  static bool isLanguageSupport(const std::string& code);
  static std::string languageTextFile(const std::string& code);
  /// The first of the device's languages that the game has, else English.
  static std::string deviceLanguageOrEnglish();

 private:
  void loadLanguage(const std::string& code, Table& table) const { loadLanguageFile(languageTextFile(code), table); }
  /// A file that is missing or malformed leaves the table as it was.
  void loadLanguageFile(const std::string& path, Table& table) const;
  void loadCurrentLanguage();
  void loadDeviceLanguage();

  std::string _currentLanguage;
  Table _baseStrings;
  Table _currentStrings;
  Table _deviceStrings;
  Table _commonStrings;  // fragments that any text may embed
  bool _commonStringsLoaded = false;
};
