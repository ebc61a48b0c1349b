#pragma once

#include "game/enemies/EnemyAnimation.h"

class EnemySound;
class EnemyState;

/// Shows Grokkar in the outfit that goes with his weapon, and makes his steps thud and raise dust.
class GrokkarAnimation : public EnemyAnimation {
 public:
  GrokkarAnimation() { _forwardTrackEvents = true; }

 protected:
  void lazyInit() override;
  void onTrackEvent(int track, const std::string& animation, const std::string& event) override;

 private:
  void raiseDust();

  EnemySound* _sound = nullptr;
  EnemyState* _state = nullptr;
};
