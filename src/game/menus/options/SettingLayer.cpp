/*
 * Wires the volume switches and adds two control buttons that share one border, which marks the
 * saved choice. A tap on the other button reports the change, stores it and moves the border. The
 * layer keeps no copy of the choice: it is read from the settings whenever it is needed.
 */
#include "game/menus/options/SettingLayer.h"

#include "engine/files/Settings.h"
#include "game/menus/MenuParts.h"
#include "game/services/Analytics.h"
#include "game/stages/StageManager.h"
#include "game/ui/BaseButton.h"
#include "game/ui/Style.h"
#include "game/ui/VolumeSwitch.h"

namespace {

enum ControlChoice { kDpad, kStick };

constexpr const char* kControlKey = "control_type";
// Indexed by ControlChoice, so the order must follow that enum.
constexpr Vec2 kControlPositions[] = {{-84, -168}, {84, -168}};
constexpr Vec2 kLanguagePosition{93, -19};
constexpr int kAboveBorder = 1;
constexpr int kReportedLevelsPerZone = 10;

// Folds any stored value other than kDpad into kStick, so the result can index kControlPositions
// without a range check.
int getControlType() { return engine::settings::getInt(kControlKey, kDpad) == kDpad ? kDpad : kStick; }

}  // namespace

bool SettingLayer::init() {
  BaseLayer::init();
  ui::wireVolumeSwitch(require<engine::Button>("btnSound"), ui::Volume::Sound, "setting");
  ui::wireVolumeSwitch(require<engine::Button>("btnMusic"), ui::Volume::Music, "setting");

  Node& popup = *require("popupNode");
  menu::addImage(popup, "setting_ic_lang_border", kLanguagePosition);
  menu::addImage(popup, "setting_ic_english", kLanguagePosition)->setZOrder(kAboveBorder);
  // Both buttons' click handlers keep a reference to this border, so it has to stay in the popup
  // as long as they do.
  Node& border = *menu::addImage(popup, "setting_ic_control_boder", kControlPositions[getControlType()]);
  addControlButton(kDpad, border);
  addControlButton(kStick, border);
  return true;
}

void SettingLayer::sendAnalyticsControllerEvent(int controlType) {
  const StageManager& stages = *StageManager::_singleton;
  // Zone and stage count from 0 but are reported from 1: zone 2, stage 4 gives 3 * 10 + 4 + 1 =
  // 35.
  const int level = (stages.currentZone + 1) * kReportedLevelsPerZone + stages.currentStage + 1;
  const std::string control = controlType == kDpad ? "dpad" : "joyst";
  Analytics::Event::logEvent("change_control_ev",
                             {{"change_control_ev_level", level}, {"control_ev_" + control, control}});
}

void SettingLayer::addControlButton(int controlType, Node& border) {
  auto* button = create<BaseButton>(format("setting_ic_control_%d", controlType + 1));
  button->setPosition(kControlPositions[controlType]);
  button->setZoomScale(0);
  // The name is for finding it: what it changes is reported as a change of control, not as a click.
  button->setClickAnalytics(false);
  button->setOnClick([this, controlType, &border] {
    ui::playClickSound();
    // Tapping the control already in use neither reports a change nor writes the setting.
    if (controlType == getControlType()) return;
    sendAnalyticsControllerEvent(controlType);
    engine::settings::setInt(kControlKey, controlType);
    border.setPosition(kControlPositions[controlType]);
  });
  border.getParent()->addChild(button, kAboveBorder, controlType == kDpad ? "btnDpad" : "btnStick");
}
