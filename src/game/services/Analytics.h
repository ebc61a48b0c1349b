#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/cloud/Parameter.h"

/// What the game reports about how it is played. Each report has a switch of its name, which remote configuration can
/// turn from one start to the next. A level is 100 x zone + stage, both from 1. Main thread only.
class Analytics {
 public:
  enum class AdType { Banner = 1, Interstitial, Rewarded };
  enum class AdLoad { Initialised = 1, Requested, Loaded, Failed };
  enum class AdShow { NotShown, Shown };

  /// Reads the switches; comes after FireUtils::init().
  static void init();
  /// The application has gone to the background, or returned.
  static void pause();
  static void resume();

  static void setHighestLevel(int level) { _highestLevel = level; }
  static void setCurrentLang(const std::string& name) { _currentLang = name; }
  static std::string getParamKey(const std::string& event, const std::string& parameter);

  class Property {
   public:
    static void setCurrentLevel(int level);
    static int getCurrentLevel() { return _currentLevel; }
    static void setCurrentScene(const std::string& name);
    static void setSignUpMethod(const std::string& method);
  };

  class Event {
   public:
    static void earnVirtualCurrency(const std::string& currency, std::int64_t amount);
    static void spendVirtualCurrency(const std::string& currency, std::int64_t amount);
    static void unlockAchievement(const std::string& name);
    static void beginTutorial();
    static void completeTutorial();
    /// `playTime` is in seconds. The extra parameters are sent under their own names.
    static void levelUp(int value, float playTime, int action, const sdk::Parameters& extra = {});
    static void watchVideo(int currentCurrency, int gainedCurrency, const std::optional<std::string>& button = {});
    static void loadAd(AdType type, AdLoad action);
    static void showAd(AdType type, AdShow action);
    static void changeLanguage(const std::string& name);
    static void showRate(int where, int action);
    static void upgradeSkill(const std::string& name);
    static void playerDied(int location);
    static void restartLevel(int life);
    static void clickButton(const std::string& name);
    static void exitPause(const std::string& how);
    /// A negative option means that none was chosen.
    static void rateApp(int star, int option, const std::optional<std::string>& reason = {});
    /// As given, and without a switch.
    static void logEvent(const std::string& name, const sdk::Parameters& parameters);
  };

  class AppsFlyer {
   public:
    static void levelAchieved(int level, int score, int success);
  };

 private:
  static constexpr const char* kWatchVideoCountKey = "watch_video_count";
  static constexpr const char* kSkillUpgradeCountKey = "skill_upgrade_count";

  static bool isOn(const std::string& report);
  /// Logs the event if its switch is on, with the event's name before that of each parameter but the extra ones.
  static void report(const std::string& event, sdk::Parameters parameters, const sdk::Parameters& extra = {});
  static sdk::Parameter level() { return {"level", _currentLevel}; }
  static sdk::Parameter highestLevel() { return {"highest_level", _highestLevel}; }

  static inline int _currentLevel = 0;
  static inline int _highestLevel = 0;
  static inline int _watchVideoFromOpen = 0;
  static inline int _watchVideoFromStart = 0;
  static inline int _skillUpgradeCount = 0;
  static inline std::string _currentLang;
  static inline std::string _currentButton;
  /// Whether each report is sent, by its name: its default until init() has asked remote configuration. One that is
  /// not listed is off.
  static std::map<std::string, bool> _remoteConfigs;
};
