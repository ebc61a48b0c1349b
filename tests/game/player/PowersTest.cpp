/*
 * Exercises the hero's forms, protection, weapon and item carrying in a drawn stage. Enemies are
 * either real ones or dummies that record the hits they receive, so a test can tell who was hit,
 * how and how often. Input goes through events, while damage and form changes are applied directly
 * to the hero's components to fix their moment. The last tests swap in bare or empty assets to
 * show that the powers do not depend on animations being there.
 */
#include <algorithm>
#include <random>

#include "engine/audio/Audio.h"
#include "game/components/Hittable.h"
#include "game/components/SoundComponent.h"
#include "game/data/SaveManager.h"
#include "game/enemies/EnemyType.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerBulletPhysics.h"
#include "game/player/PlayerControllerComponent.h"
#include "support/StageTest.h"

namespace {
using enum EventId;

/// A harmless enemy that notes what hits it.
class Dummy : public PhysicsComponent, public Hittable {
 public:
  bool hit(const HitInfo& info) override {
    // Noted even when the hit is refused. The return value tells the caller whether it was taken,
    // which decides if a weapon is spent.
    hits.push_back(info.type);
    return takesHits;
  }
  void die(int) override {}
  void onHitByGround() override {}

  std::vector<HitType> hits;
  bool takesHits = true;

 private:
  void lazyInit() override {
    PhysicsComponent::lazyInit();
    setCategoryBits(PhysicsCategory::Enemy);
    setMaskBits(PhysicsCategory::Player | PhysicsCategory::PlayerBullet);
    addBoxShape(40, 80, {0, 40});
    updatePhysicsTransform();
  }
  // Box2D enables a contact again at each step, so it is disabled here every time: the overlap is
  // still reported, but nothing is pushed.
  void onPreSolve(b2Fixture*, b2Contact* contact, const b2Manifold*) override { contact->SetEnabled(false); }
};

class PowersTest : public StageTest {
 protected:
  void startOnFloor(PlayerForm form = PlayerForm::Small) {
    draw({"..@", std::string(40, '#')});
    start(form);
  }

  // Places the dummy relative to the feet, in units, with negative values to the left. The three
  // ticks let its contacts begin before the caller goes on, and the node in the map keeps it
  // alive.
  Dummy* addDummy(float ahead) {
    Node* node = map()->createChild<Node>();
    node->setPosition(feet() + Vec2{ahead, 0});
    auto* dummy = node->addComponent<Dummy>();
    run(3);
    return dummy;
  }

  /// Awake, wherever the camera is.
  Node* addMumpet(float column) {
    Node* mumpet = place(EnemyType::Mumpet, cell(column, 1));
    run();
    mumpet->getComponent<PhysicsComponent>()->setActive(true);
    run(5);
    return mumpet;
  }

  // The item is held by a RefPtr, so it can be inspected after its node has left the stage. Needs
  // an empty-handed hero facing right, as the item appears 40 units in that direction.
  RefPtr<ItemHoldComponent> pickUpItem() {
    auto* item = addDummy(40)->addComponent<ItemHoldComponent>();
    item->canHoldCallback = [] { return true; };
    EXPECT_TRUE(state()->canHoldItem());
    send(Action);
    run();
    EXPECT_EQ(state()->getHandState(), HandState::Grab);
    return item;
  }

  PlayerAnimation* animation() const { return hero()->getComponent<PlayerAnimation>(); }
  // The form's number is the index into the skeletons, so both have to keep the same order.
  bool shows(PlayerForm form) const { return animation()->getSpines().at(static_cast<int>(form))->isVisible(); }
  std::size_t countWeapons() const { return findAll<PlayerBulletPhysics>().size(); }
};

TEST_F(PowersTest, GrowsBehindAnEffectShrinksAtOnceAndThenDies) {
  startOnFloor();
  physics()->setPlayerForm(PlayerForm::Big);
  EXPECT_EQ(heard(events::kPlayerTransformStart).size(), 1u);
  // Growing keeps the old look until the effect ends, whereas the hit below changes it within the
  // same call.
  EXPECT_TRUE(shows(PlayerForm::Small));
  ASSERT_TRUE(runUntil([&] { return heard(events::kPlayerTransformEnd).size() == 1; }));
  EXPECT_TRUE(shows(PlayerForm::Big));

  send(MoveDown);
  state()->hit({});
  EXPECT_TRUE(shows(PlayerForm::Small));
  EXPECT_FALSE(state()->isSitting());
  // Protection after a hit lasts between 1.9 and 2.1 seconds: the hit now is ignored, the one
  // after another 0.2 kills.
  runSeconds(1.9f);
  state()->hit({});
  EXPECT_FALSE(state()->isDead());
  runSeconds(0.2f);
  EXPECT_TRUE(hero()->isVisible());

  state()->hit({});
  EXPECT_TRUE(state()->isDead());
  // Death drops the ground contacts immediately, without waiting for a physics step.
  EXPECT_FALSE(physics()->isOnGround());
  EXPECT_FALSE(state()->isOnStaticGround());
  runSeconds(1);
  EXPECT_TRUE(heard(events::kPlayerDead).empty());
  runSeconds(3);
  EXPECT_EQ(heard(events::kPlayerDead).size(), 1u);
  // Still the one from growing, since shrinking has no effect of its own.
  EXPECT_EQ(heard(events::kPlayerTransformStart).size(), 1u);
}

TEST_F(PowersTest, BouncesOffAMumpetFromAboveAndIsHurtFromTheSide) {
  startOnFloor(PlayerForm::Big);
  const RefPtr stomped = addMumpet(8);
  // Ten units off centre and 80 above, so the hero comes down on the enemy's top and not its side.
  teleport(stomped->getPosition() + Vec2{-10, 80});
  ASSERT_TRUE(runUntil([&] { return state()->getState() == State::Jump; }));
  const float from = feet().y;
  ASSERT_TRUE(runUntil([&] { return state()->getState() == State::Fall; }));
  // The tolerance is wide because the height is first read after the bounce has already begun.
  EXPECT_NEAR((feet().y - from) / kTile, 2.5f, 0.2f);
  EXPECT_EQ(state()->getForm(), PlayerForm::Big);
  EXPECT_TRUE(runUntil([&] { return stomped->isRemoved(); }));

  run(60);
  addMumpet(11);
  send(MoveRight);
  ASSERT_TRUE(runUntil([&] { return state()->isInvulnerable(); }));
  EXPECT_EQ(state()->getForm(), PlayerForm::Small);
}

TEST_F(PowersTest, APitKillsOnceWhateverProtectsTheHero) {
  draw({"@", "#"});
  start(PlayerForm::Big);
  // Adds the protection that follows a hit to the invincibility set next; a fall must override
  // both.
  state()->hit({});
  state()->setInvincible(true, 0, true);
  send(MoveRight);
  ASSERT_TRUE(runUntil([&] { return state()->isDead(); }));
  for (int tick = 0; tick < 200; ++tick) {
    run();
    // A hero that is flickering from its last hit must not stay hidden once it is dead.
    ASSERT_TRUE(hero()->isVisible());
  }
  EXPECT_EQ(heard(events::kPlayerDead).size(), 1u);
}

TEST_F(PowersTest, TheStarKnocksOutWhatIsTouchedEvenFromBeforeAndRunsOut) {
  startOnFloor(PlayerForm::Big);
  // Leaves the hero small but protected, so it can touch the first dummy without harm before the
  // star starts.
  state()->hit({});
  const Dummy* before = addDummy(10);
  // Touched and then removed, so the star must not act on a contact whose node is gone.
  addDummy(-10)->getOwner()->removeFromParent();
  run();
  state()->setInvincible(true, 3, true);
  const Dummy* after = addDummy(0);
  EXPECT_EQ(before->hits, std::vector{HitType::Contact});
  EXPECT_EQ(after->hits, std::vector{HitType::Contact});
  // The protection from the first hit is over after about 2 seconds, so at 2.5 only the star's 3
  // seconds can save the small hero.
  runSeconds(2.5f);
  state()->hit({});
  EXPECT_FALSE(state()->isDead());
  runSeconds(0.6f);
  EXPECT_FALSE(state()->isInvincible());
}

TEST_F(PowersTest, TheWeaponBouncesOverEverySeamAndBurstsOnAWall) {
  // Moves the throw in steps of 2 units, so the bounces land at different distances from the
  // seams.
  for (int phase = 0; phase < 52; phase += 2) {
    draw({"..................#", "..................#", "###################"});
    setStart({3 * kTile + static_cast<float>(phase), kTile});
    start(PlayerForm::Flower);
    send(Action);
    ASSERT_TRUE(runUntil([&] { return countWeapons() == 1; }));
    const RefPtr weapon = findAll<PlayerBulletPhysics>().front()->getOwner();
    ASSERT_TRUE(runUntil([&] { return weapon->isRemoved(); }));
    // The wall's face is at 18 tiles. A weapon that burst on a seam would end well short of it.
    EXPECT_NEAR(weapon->getPosition().x, 18 * kTile - 15, 8) << phase;
    EXPECT_EQ(state()->getHandState(), HandState::Normal);
  }
}

TEST_F(PowersTest, TheWeaponIsSpentOnTheFirstEnemyThatTakesIt) {
  startOnFloor(PlayerForm::Flower);
  Dummy* immune = addDummy(150);
  // Refuses the hit, so the weapon flies on. It overlaps this dummy for several ticks but may
  // report itself only once.
  immune->takesHits = false;
  const Dummy* first = addDummy(250);
  const Dummy* second = addDummy(350);
  send(Action);
  runSeconds(2);
  EXPECT_EQ(immune->hits.size(), 1u);
  EXPECT_EQ(first->hits, std::vector{HitType::PlayerBullet});
  EXPECT_TRUE(second->hits.empty());

  send(MoveDown);
  send(Action);
  runSeconds(0.4f);
  EXPECT_EQ(countWeapons(), 0u) << "crouching";
}

TEST_F(PowersTest, CarriesAnItemInFrontUntilItIsThrown) {
  // Throwing, crouching and changing form all have to let go of the item through the same
  // callback.
  const std::function<void()> causes[] = {[] { send(Action); }, [] { send(MoveDown); },
                                          [this] { become(PlayerForm::Flower); }};
  for (const auto& cause : causes) {
    startOnFloor(PlayerForm::Big);
    const RefPtr item = pickUpItem();
    Vec2 thrown;
    item->onThrownCallback = [&thrown](Vec2 velocity) { thrown = velocity; };
    // The item was picked up on the right, so after turning it has to be carried 34 units to the
    // left and face that way.
    send(MoveLeft);
    run(10);
    send(MoveStop);
    run(20);
    EXPECT_NEAR(item->getOwner()->getPosition().x, feet().x - 34, 0.1f);
    EXPECT_FALSE(item->getFaceDirection());
    cause();
    EXPECT_EQ(thrown.x, -1);
    EXPECT_EQ(state()->getHandState(), HandState::Normal);
  }
}

TEST_F(PowersTest, AThrowSoundsOnce) {
  for (const bool itemHasSounds : {true, false}) {
    startOnFloor(PlayerForm::Big);
    const RefPtr item = pickUpItem();
    if (itemHasSounds) item->getOwner()->addComponent<SoundComponent>();
    run();
    // Clears the sounds played so far, so the count covers the throw alone. With a sound component
    // of its own, the item must not add a second one.
    engine::audio::stopAll();
    send(Action);
    EXPECT_EQ(std::ranges::count(engine::audio::getPlaybacks(), std::string(ItemHoldComponent::kThrowSound),
                                 &engine::audio::Playback::file),
              1)
        << itemHasSounds;
  }
}

TEST_F(PowersTest, TheFlowerFormThrowsItsWeaponEvenWithAnItemInReach) {
  startOnFloor(PlayerForm::Flower);
  Dummy* dummy = addDummy(40);
  auto* item = dummy->getOwner()->addComponent<ItemHoldComponent>();
  item->canHoldCallback = [] { return true; };
  send(Action);
  runSeconds(0.5f);
  // Both actions are possible here, and the weapon takes precedence over picking up.
  EXPECT_FALSE(item->isHolding());
  EXPECT_EQ(dummy->hits, std::vector{HitType::PlayerBullet});
}

TEST_F(PowersTest, HeroAndItemEachOutliveTheOther) {
  startOnFloor();
  // The held item disappears without a throw, so the hands must notice by themselves that they are
  // empty.
  pickUpItem()->getOwner()->removeFromParent();
  run(2);
  EXPECT_EQ(state()->getHandState(), HandState::Normal);

  const RefPtr item = pickUpItem();
  hero()->removeFromParent();
  // The item outlives its holder here and must not keep a callback that belongs to it.
  EXPECT_FALSE(item->releaseCallback);
}

TEST_F(PowersTest, BodyAndPoseAgreeWhateverIsPressed) {
  draw({"#..............#", "#..............#", "#..............#", "#..............#", "#..............#",
        "#.....#........#", "#.........##...#", "#.@./#\\........#", "################"});
  start();
  // The standard fixes this generator's sequence, so a failing move number can be replayed.
  std::minstd_rand dice(1);
  for (int move = 0; move < 3000; ++move) {
    // Covers the events from 0 up to Spin, so an input added after Spin in the enum would not be
    // drawn.
    send(static_cast<EventId>(dice() % (static_cast<int>(Spin) + 1)));
    if (dice() % 30 == 0) become(dice() % 2 == 0 ? PlayerForm::Big : PlayerForm::Flower);
    // A small hero is spared, because a hit could kill it and end the sequence.
    if (dice() % 40 == 0 && state()->getForm() != PlayerForm::Small) state()->hit({});
    // 0 to 11 ticks; with 0, several inputs arrive within one tick.
    run(static_cast<int>(dice() % 12));
    const float standing = state()->getForm() == PlayerForm::Small ? 48 : 84;
    // Crouching gives 46 in every form, otherwise the form decides between 48 and 84.
    ASSERT_EQ(hero()->getContentSize().height, state()->isSitting() ? 46 : standing) << move;
    ASSERT_GT(feet().y, kTile - 6) << "pressed into the floor at move " << move;
  }
}

TEST_F(PowersTest, ADisabledControllerIgnoresInput) {
  startOnFloor();
  hero()->getComponent<PlayerControllerComponent>()->setEnabled(false);
  send(MoveRight);
  send(Jump);
  run(10);
  EXPECT_EQ(state()->getState(), State::Idle);
}

TEST_F(PowersTest, EverySkinHasItsThreeForms) {
  for (int skin = 0; skin < 5; ++skin) {
    // Saved before the stage starts, so that the new hero is built with this skin.
    SaveManager::_singleton->setInt(SaveKey::SelectedSkin, skin);
    startOnFloor(PlayerForm::Flower);
    EXPECT_TRUE(shows(PlayerForm::Flower));
  }
}

TEST_F(PowersTest, HandsComeToRestWithoutAnAnimationForIt) {
  // Has an attack that releases the weapon at 0.1 seconds, but no animation for resting hands. The
  // files are written before the start because the hero is built from them.
  writeAsset("plain.json", R"({"version": 1, "bones": [{"name": "root"}], "animations": [{"name": "idle"},
    {"name": "idle_hand_attack", "duration": 0.2, "events": [{"time": 0.1, "name": "hit"}]}]})");
  writeAsset("configs/character.json",
             R"({"skins": [{"name": ""}], "config": {"animation": ["plain", "plain", "plain"], "weapon_radius": 5,
    "box_small": {"width": 36, "height": 48}, "box_big": {"width": 40, "height": 84},
    "box_sit": {"width": 36, "height": 46}, "weapon_offset": {"x": 0, "y": 300}}})");
  startOnFloor(PlayerForm::Flower);
  for (const std::size_t thrown : {1, 2}) {
    send(Action);
    run(15);
    // The second throw works only if the hands came to rest after the first. The weapon starts 300
    // units up, so the first is still in flight and the count reaches 2.
    EXPECT_EQ(countWeapons(), thrown);
  }
}

TEST_F(PowersTest, PlaysOnWithoutItsSkeletons) {
  for (const char* name : {"effect_transform", "effect_charater", "effect_hit", "fendrel1_small"}) {
    // Empty files stand for skeletons that cannot be loaded.
    writeAsset(std::string(name) + ".skel", "");
  }
  startOnFloor(PlayerForm::Big);
  EXPECT_TRUE(heard(events::kPlayerTransformStart).empty());
  physics()->jumpOnEnemy();
  runSeconds(1);
  state()->playerDie();
  // The end of the game must still be announced when there is no animation to wait for.
  EXPECT_TRUE(runUntil([&] { return heard(events::kPlayerDead).size() == 1; }));
}
}  // namespace
