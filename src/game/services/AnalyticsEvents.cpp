/*
 * Turns what happens in the game into named events, which go through report and its switches,
 * except for logEvent, which sends directly. Currency changes arrive from
 * Commons::_onCurrencyChanged and are split into earning and spending. Counters, the current
 * language and the last button are updated whether or not the event's switch is on, so they stay
 * right if it is turned on at a later start.
 */
#include "engine/files/Settings.h"
#include "game/core/GlobalInitFunction.h"
#include "game/data/Commons.h"
#include "game/services/Analytics.h"
#include "game/services/FireUtils.h"

namespace {

constexpr float kPlayTimeUnit = 30;  // seconds

void reportCurrencyChange(const char* currency, int delta) {
  if (delta > 0) return Analytics::Event::earnVirtualCurrency(currency, delta);
  // Widening before the sign change keeps the lowest int in range: -2147483648 is reported as
  // 2147483648. A change of 0 also comes here, as a spend of 0.
  Analytics::Event::spendVirtualCurrency(currency, -std::int64_t{delta});
}

const GlobalInitFunction listenToCurrency([] { Commons::_onCurrencyChanged = reportCurrencyChange; });

}  // namespace

void Analytics::Event::earnVirtualCurrency(const std::string& currency, std::int64_t amount) {
  report("earn_virtual_currency", {highestLevel(), {"name", currency}, {"value", amount}});
}

void Analytics::Event::spendVirtualCurrency(const std::string& currency, std::int64_t amount) {
  report("spend_virtual_currency", {highestLevel(), {"name", currency}, {"value", amount}});
}

void Analytics::Event::unlockAchievement(const std::string& name) {
  report("unlock_achievement", {highestLevel(), {"name", name}});
}

void Analytics::Event::beginTutorial() { report("tutorial_begin", {}); }

void Analytics::Event::completeTutorial() { report("tutorial_complete", {}); }

void Analytics::Event::levelUp(int value, float playTime, int action, const sdk::Parameters& extra) {
  // The cast drops the fraction, so only full units count: 29 seconds give 0 and 95 give 3.
  const int timeUnits = static_cast<int>(playTime / kPlayTimeUnit);
  report("level_up", {level(), highestLevel(), {"value", value}, {"play_time", timeUnits}, {"action", action}}, extra);
}

void Analytics::Event::watchVideo(int currentCurrency, int gainedCurrency, const std::optional<std::string>& button) {
  ++_watchVideoFromOpen;
  // This count is saved at once and carries over to the next start, while _watchVideoFromOpen
  // lives in memory and begins at 0 each time the game is launched.
  engine::settings::setInt(kWatchVideoCountKey, ++_watchVideoFromStart);
  sdk::Parameters parameters{highestLevel(),
                             {"click_count", _watchVideoFromOpen},
                             {"click_count_all_time", _watchVideoFromStart},
                             {"current_currency", currentCurrency},
                             {"gained_currency", gainedCurrency}};
  if (button) parameters.push_back({"button", *button});
  report("watch_video_ev", parameters);
}

void Analytics::Event::loadAd(AdType type, AdLoad action) {
  // The enums go out as their numbers, so a failed banner load has type 1 and action 4. Reordering
  // AdType or AdLoad would change the meaning of reported data.
  report("load_ad_ev", {highestLevel(), {"type", static_cast<int>(type)}, {"action", static_cast<int>(action)}});
}

void Analytics::Event::showAd(AdType type, AdShow action) {
  report("show_ad_ev", {highestLevel(), {"type", static_cast<int>(type)}, {"action", static_cast<int>(action)}});
}

void Analytics::Event::changeLanguage(const std::string& name) {
  report("change_lang_ev", {highestLevel(), {"current_lang", _currentLang}, {"new_lang", name}});
  // Replaced only after the report, which needs the old language beside the new one.
  _currentLang = name;
}

void Analytics::Event::showRate(int where, int action) {
  report("show_rate_ev", {highestLevel(), {"where", where}, {"action", action}});
}

void Analytics::Event::upgradeSkill(const std::string& name) {
  // Raised and saved before the report, so the count sent includes this upgrade: the first one
  // sends 1.
  engine::settings::setInt(kSkillUpgradeCountKey, ++_skillUpgradeCount);
  report("upgrade_skill_ev", {highestLevel(), {"name", name}, {"count", _skillUpgradeCount}});
}

void Analytics::Event::playerDied(int location) {
  report("player_died_ev", {level(), highestLevel(), {"location", location}});
}

void Analytics::Event::restartLevel(int life) { report("restart_level_ev", {level(), highestLevel(), {"life", life}}); }

void Analytics::Event::clickButton(const std::string& name) {
  sdk::Parameters parameters{highestLevel(), {"name", name}};
  // The first click since launch has no button before it, and leaves the parameter out.
  if (!_currentButton.empty()) parameters.push_back({"last_name", _currentButton});
  report("click_button_ev", parameters);
  _currentButton = name;
}

void Analytics::Event::exitPause(const std::string& how) {
  report("exit_pause_ev", {level(), highestLevel(), {"name", how}});
}

void Analytics::Event::rateApp(int star, int option, const std::optional<std::string>& reason) {
  sdk::Parameters parameters{highestLevel(), {"star", star}};
  // Option 0 is a real choice and is sent; only a negative one is left out.
  if (option >= 0) parameters.push_back({"bad_option", option});
  if (reason) parameters.push_back({"bad_reason", *reason});
  report("rate_app_ev", parameters);
}

void Analytics::Event::logEvent(const std::string& name, const sdk::Parameters& parameters) {
  FireUtils::Analytics::logEvent(name, parameters);
}
