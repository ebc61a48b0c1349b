/*
 * Gives a button a click handler that flips one volume between 0 and 1, and a picture to match.
 * The volume is read afresh each time, so the button keeps no state that could go stale.
 */
#include "game/ui/VolumeSwitch.h"

#include "engine/widgets/Button.h"
#include "game/core/SoundUtils.h"
#include "game/ui/Style.h"

void ui::wireVolumeSwitch(engine::Button* button, Volume volume, std::string faces, std::function<void()> onSwitched) {
  const auto getVolume = volume == Volume::Music ? SoundUtils::getMusicVolume : SoundUtils::getSoundVolume;
  const auto setVolume = volume == Volume::Music ? SoundUtils::setMusicVolume : SoundUtils::setSoundVolume;
  // Anything but exactly 1 counts as off, so a click at 0.5 gives 1.
  const auto isOn = [getVolume] { return getVolume() == 1; };
  const auto showState = [=, faces = std::move(faces)] { button->setPicture(faces + (isOn() ? "_on" : "_off")); };
  showState();
  button->setOnClick([=, onSwitched = std::move(onSwitched)] {
    setVolume(isOn() ? 0 : 1);
    showState();
    if (onSwitched) onSwitched();
    playClickSound();
  });
}
