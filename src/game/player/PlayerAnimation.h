#pragma once

#include <vector>

#include "game/components/SpineComponent.h"
#include "game/player/PlayerForm.h"

class PlayerPhysics;
class PlayerState;
class SoundComponent;

/// How the hero looks: a skeleton for each form, the change between them, and the dust it raises.
class PlayerAnimation : public SpineComponent {
 public:
  static constexpr int kTintTrack = 2;
  static constexpr int kFaceTrack = 3;

  PlayerForm getForm() const { return _form; }
  /// Growing plays an effect between "player_transform_start" and "player_transform_end"; other changes are instant.
  /// Only the looks: PlayerPhysics::setPlayerForm() is the one to call.
  void setPlayerForm(PlayerForm form);
  void setPlayerTint(bool on);
  void resetSlots();

  bool setAnimation(std::string_view name, bool loop, EventCallback onEvent = {},
                    CompleteCallback onComplete = {}) override;
  /// Plays a face in step with the body's animation.
  void playFaceWithBody(std::string_view name);
  void clearFace();

  /// Leaves a puff where the hero is, and returns how many seconds it lasts.
  float showDust(std::string_view animation);
  void showHitEffect();

  void update(float dt) override;

 protected:
  void lazyInit() override;

 private:
  void showForm();
  void transform();
  void endTransform();
  void updateMove();
  void updateClimb();
  SpineNode* leaveEffect(const std::string& skeleton, std::string_view animation);

  PlayerPhysics* _physics = nullptr;
  PlayerState* _state = nullptr;
  SoundComponent* _sound = nullptr;
  PlayerForm _form = PlayerForm::None;
  std::vector<int> _spineOfForm;  // -1 for a skeleton that could not be read
  RefPtr<SpineNode> _transformEffect;
  float _stickDustTimer = 0;
};
