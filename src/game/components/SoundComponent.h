#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/components/BaseComponent.h"

/// Plays the sound effects of its node at the player's volume. Loops pause and end with the node; one-shots play out.
class SoundComponent : public BaseComponent {
 public:
  static constexpr std::string_view kName = "SoundComponent";

  SoundComponent();
  ~SoundComponent() override;

  /// A loop that is already playing is not started again.
  void playSound(const std::string& file, bool loop = false);
  /// These three concern loops only.
  void stopSound(const std::string& file);
  void pauseSoundLoop(const std::string& file);
  void resumeSoundLoop(const std::string& file);
  /// Stops the loops and lets go of the one-shots.
  void stopAllSound();

  /// An empty function takes the callback back.
  static void setFinishCallback(engine::audio::Id id, std::function<void()> callback);

  void update(float dt) override;

 protected:
  void onEnter() override;
  void onExit() override;
  void onDetach() override;

  /// The volume at which this node should be heard now.
  virtual float getSoundVolume() const;
  virtual void updateSoundVolume();
  virtual void onSoundUpdate() { update(0); }

 private:
  void refreshVolume();

  std::vector<engine::audio::Id> _oneShots;
  std::map<std::string, engine::audio::Id> _loops;
  float _volume;
};
