#pragma once

#include "game/components/SoundComponent.h"

/// Adds looped music at the player's music volume. It plays on through a pause, and ends with the node.
class MusicComponent : public SoundComponent {
 public:
  MusicComponent();
  ~MusicComponent() override { stopMusics(); }

  /// Music that is already playing is not started again.
  void playMusics(const std::string& file);
  void stopMusics();

  void update(float dt) override;

 protected:
  void onDetach() override;

 private:
  std::map<std::string, engine::audio::Id> _musics;
  float _musicVolume;
};
