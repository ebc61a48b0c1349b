#pragma once

#include <string>

#include "game/components/HitInfo.h"
#include "game/components/StateComponent.h"
#include "game/player/PlayerForm.h"

class PlayerAnimation;
class PlayerConfig;
class PlayerPhysics;

/// What the hero is doing with body, hands and face, what protects it, and what a hit does to it.
class PlayerState : public StateComponent {
 public:
  static constexpr const char* kClimbSound = "CHARACTER/sfx_climb tree.mp3";

  PlayerState();

  void setNewState(State state) override;
  std::string getAnimationName(State state) const override;
  PlayerForm getForm() const;
  bool isSitting() const { return _sitting; }
  HandState getHandState() const { return _handState; }
  void setHandState(HandState hand);

  /// Shrinks a big hero and kills a small one, unless it is protected. False only for one both blinking and dying.
  bool hit(const HitInfo& info);
  /// Whatever protects the hero. "player_dead" follows when the animation has ended.
  void playerDie();
  /// Hits are ignored and enemies die at a touch. Without a positive time it lasts until it is switched off.
  void setInvincible(bool on, float seconds, bool withEffect);
  bool isInvincible() const { return _invincible; }
  /// Blinking after a hit.
  bool isInvulnerable() const { return _invulnerable; }

  bool canHoldItem() const;
  bool canClimbLadder() const;
  bool isOnStaticGround() const;

  void update(float dt) override;

 protected:
  void lazyInit() override;
  void onEndAnimation() override;

 private:
  void shrink();
  void stopBlinking();

  // The tracks laid over the body: PlayerStateOverlays.cpp
  bool setNewHandState(HandState hand);
  void updateHands();
  void updateFaceAnimation();
  void updateFaceAnimationHit();
  /// The current body animation's companion, or empty if the skeleton has none.
  std::string findOverlay(const char* suffix) const;
  bool facePlays(const std::string& name) const;

  PlayerPhysics* _physics = nullptr;
  PlayerAnimation* _animation = nullptr;
  const PlayerConfig* _config = nullptr;
  HandState _handState = HandState::Normal;
  bool _sitting = false;
  bool _faceNormal = true;  // false while the hurt face plays
  bool _invincible = false;
  bool _invulnerable = false;
  float _invincibleTime = 0;
};
