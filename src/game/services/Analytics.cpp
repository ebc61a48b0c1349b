/*
 * Holds the switches that decide which reports go out, and hands those that are on to the
 * analytics and attribution services. init restores the saved counts, offers the table's values as
 * remote defaults, then overwrites the table with the answers. Events pass through report, which
 * checks the switch and completes the parameter names.
 */
#include "game/services/Analytics.h"

#include "BuildSettings.h"
#include "engine/files/Settings.h"
#include "game/services/FireUtils.h"
#include "sdk/cloud/Attribution.h"

std::map<std::string, bool> Analytics::_remoteConfigs = {
    {"current_level", true},
    {"scene_name", false},
    {"earn_virtual_currency", false},
    {"spend_virtual_currency", false},
    {"unlock_achievement", false},
    {"tutorial_begin", true},
    {"tutorial_complete", true},
    {"level_up", true},
    {"watch_video_ev", false},
    {"load_ad_ev", false},
    {"show_ad_ev", false},
    {"change_lang_ev", false},
    {"show_rate_ev", false},
    {"upgrade_skill_ev", false},
    {"player_died_ev", true},
    {"restart_level_ev", false},
    {"click_button_ev", false},
    {"exit_pause_ev", false},
    {"rate_app_ev", false},
    {"af_level_achieved", true},
};

void Analytics::init() {
  _watchVideoFromStart = engine::settings::getInt(kWatchVideoCountKey, 0);
  _skillUpgradeCount = engine::settings::getInt(kSkillUpgradeCountKey, 0);

  sdk::Parameters defaults;
  // The defaults have to be copied out before the next loop overwrites the table. Where remote
  // configuration gives no value, that loop stores false, even for a report listed as true.
  for (const auto& [name, on] : _remoteConfigs) defaults.push_back({name, on});
  FireUtils::RemoteConfig::setDefaults(defaults);
  for (auto& [name, on] : _remoteConfigs) on = FireUtils::RemoteConfig::getBool(name, false);

  sdk::attribution::setDeveloperKey(build::kAttributionKey);
  sdk::attribution::reportLaunch();
}

void Analytics::pause() { sdk::attribution::reportBackground(); }

void Analytics::resume() { sdk::attribution::reportLaunch(); }

std::string Analytics::getParamKey(const std::string& event, const std::string& parameter) {
  return event + '_' + parameter;
}

// Looking up an unlisted name adds it to the table as false, which is what keeps it off.
bool Analytics::isOn(const std::string& report) { return _remoteConfigs[report]; }

void Analytics::report(const std::string& event, sdk::Parameters parameters, const sdk::Parameters& extra) {
  if (!isOn(event)) return;
  // For "level_up" a parameter "value" becomes "level_up_value". The extra parameters are appended
  // after this loop and so keep their own names.
  for (sdk::Parameter& parameter : parameters) parameter.name = getParamKey(event, parameter.name);
  parameters.insert(parameters.end(), extra.begin(), extra.end());
  FireUtils::Analytics::logEvent(event, parameters);
}

void Analytics::Property::setCurrentLevel(int level) {
  // The level is stored even with the switch off, because other events send it through level().
  _currentLevel = level;
  if (isOn("current_level")) FireUtils::Analytics::setUserProperty("current_level", std::to_string(level));
}

void Analytics::Property::setCurrentScene(const std::string& name) {
  if (isOn("scene_name")) FireUtils::Analytics::setUserProperty("scene_name", name);
}

void Analytics::Property::setSignUpMethod(const std::string& method) {
  FireUtils::Analytics::setUserProperty("sign_up_method", method);
}

void Analytics::AppsFlyer::levelAchieved(int level, int score, int success) {
  if (!isOn("af_level_achieved")) return;
  sdk::attribution::sendEvent("af_level_achieved", {{"af_level", level}, {"af_score", score}, {"af_success", success}});
}
