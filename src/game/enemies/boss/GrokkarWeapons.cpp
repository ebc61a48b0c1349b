/*
 * Builds the boss's weapon components from a table ordered by weapon number. Nine of the ten are
 * one template that throws a single projectile, with its kind and aim fixed at compile time; the
 * third throws a fan. A new weapon needs an alias and an entry in kArmoury at the place of its
 * number.
 */
#include "game/enemies/boss/GrokkarWeapons.h"

#include <array>

#include "game/components/ConfigComponent.h"
#include "game/enemies/boss/GrokkarWeaponPen.h"

namespace {

using Aim = GrokkarWeaponCompnent::Aim;

template <EnemyType kProjectile, Aim kAim>
class SingleThrow : public GrokkarWeaponCompnent {
 public:
  void onAttack(Vec2 offset) override { throwOne(kProjectile, kAim, offset); }
};

/// Quills spread evenly over "attackAngle" round the line to the hero, the highest first.
class QuillFan : public GrokkarWeaponCompnent {
 public:
  void onAttack(Vec2 offset) override {
    // A counter-clockwise turn raises a throw to the right but lowers one to the left, so the sign
    // follows the facing to keep the first quill the highest.
    const float spread = engine::toRadians(_config->getFloat("attackAngle", 0)) * (getFaceDirection() ? 1.0f : -1.0f);
    const Vec2 from = getLaunchPoint(offset);
    Vec2 velocity = getLaunchVelocity(Aim::AtHero, from).rotated(spread / 2);
    for (int number = 1; number <= kQuills; ++number) {
      if (auto* quill = launch<GrokkarWeaponPen>(*_boss, EnemyType::GrokkarPen, from, velocity)) quill->setType(number);
      // With an attackAngle of 30 and the boss facing right, the quills leave at +15, +5, -5 and
      // -15 degrees from the aim. The velocity turns even when a launch fails, so the others keep
      // their places.
      velocity = velocity.rotated(-spread / (kQuills - 1));
    }
  }

 private:
  static constexpr int kQuills = 4;
};

using GrokkarWeapon1 = SingleThrow<EnemyType::GrokkarStone, Aim::AtHero>;
using GrokkarWeapon2 = SingleThrow<EnemyType::GrokkarShell, Aim::Straight>;
using GrokkarWeapon3 = QuillFan;
using GrokkarWeapon4 = SingleThrow<EnemyType::GrokkarBag, Aim::Straight>;
using GrokkarWeapon5 = SingleThrow<EnemyType::GrokkarCup, Aim::Fixed>;
using GrokkarWeapon6 = SingleThrow<EnemyType::GrokkarPiano, Aim::AtHero>;
using GrokkarWeapon7 = SingleThrow<EnemyType::GrokkarBall, Aim::AtHero>;
using GrokkarWeapon8 = SingleThrow<EnemyType::GrokkarSpikeBall, Aim::Fixed>;
using GrokkarWeapon9 = SingleThrow<EnemyType::GrokkarSnake, Aim::Fixed>;
using GrokkarWeapon10 = SingleThrow<EnemyType::GrokkarDisk, Aim::Fixed>;

// Returns the common base pointer, so that the functions for all weapons have one type and fit in
// one array.
template <typename Weapon>
GrokkarWeaponCompnent* add(Node& boss) {
  return boss.addComponent<Weapon>();
}

constexpr std::array kArmoury{add<GrokkarWeapon1>, add<GrokkarWeapon2>, add<GrokkarWeapon3>, add<GrokkarWeapon4>,
                              add<GrokkarWeapon5>, add<GrokkarWeapon6>, add<GrokkarWeapon7>, add<GrokkarWeapon8>,
                              add<GrokkarWeapon9>, add<GrokkarWeapon10>};

}  // namespace

GrokkarWeaponCompnent* addGrokkarWeapon(Node& boss, int number) {
  // The numbers start at 1 and the array at 0: weapon 10 is entry 9.
  return number >= 1 && number <= std::ssize(kArmoury) ? kArmoury[static_cast<size_t>(number - 1)](boss) : nullptr;
}
