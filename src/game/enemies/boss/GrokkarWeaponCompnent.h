#pragma once

#include "game/components/BaseComponent.h"
#include "game/enemies/EnemyType.h"

class ConfigComponent;
class EnemyAI;

/// What Grokkar throws, and how. It sits on his node and reads his configuration.
class GrokkarWeaponCompnent : public BaseComponent {
 public:
  static constexpr std::string_view kName = "GrokkarWeaponCompnent";

  enum class Aim {
    AtHero,    ///< at "bulletSpeed"
    Straight,  ///< level, at "bulletSpeed"
    Fixed,     ///< with "bulletVelocity"
  };

  /// `offset` leads from his feet to his hand when he faces right.
  virtual void onAttack(Vec2 offset) = 0;

 protected:
  void lazyInit() override;

  void throwOne(EnemyType type, Aim aim, Vec2 offset) const;
  Vec2 getLaunchPoint(Vec2 offset) const { return getOwner()->getPosition() + asFacing(offset); }
  Vec2 getLaunchVelocity(Aim aim, Vec2 from) const;

  ConfigComponent* _config = nullptr;
  EnemyAI* _boss = nullptr;

 private:
  Vec2 asFacing(Vec2 forRight) const { return {getFaceDirection() ? forRight.x : -forRight.x, forRight.y}; }

  float _bulletSpeed = 0;
  Vec2 _bulletVelocity;
};
