/*
 * Plays every way of being hit against each listed kind of enemy and compares the outcome with a
 * table. For each pair, build sets up a new stage and lets it settle, strike delivers the hit,
 * watchHero runs the stage until the hero is affected or time is up, and effectOnEnemy compares
 * the enemy's state with the one read before the strike. The two results are joined as bits, so
 * one number in kRows says what happens to both sides. _enemy is the target these steps share, and
 * build has to set it first.
 */
#include <array>

#include "game/enemies/walkers/EnemyAICarapoTrodder.h"
#include "game/objects/ObjectType.h"
#include "support/StageTest.h"

namespace {

// The order is that of the columns in kRows and of the names below, since a way is used directly
// as an index: Stomp is 1 and reads outcomes[1]. kWayCount has to stay last to be the number of
// ways.
enum Way { Touch, Stomp, Spin, Weapon, Shell, Star, Brick, Blast, kWayCount };
constexpr std::array kWayNames{"touch", "stomp", "spin", "weapon", "shell", "star", "brick from below", "blast"};

/// An outcome is a set of these; none of them for a hit that changes nothing.
enum Effect { Nothing = 0, Dies = 1, Hides = 2, Drops = 4, Lights = 8, Bounce = 16, Hurt = 32 };

// One line of the table. A line with fewer than eight outcomes still compiles, and the ones left
// out count as Nothing.
struct Row {
  EnemyType type;
  std::array<int, kWayCount> outcomes;
  ValueMap properties{};  ///< whatever more it takes to keep the kind in its place
  // Ticks to run before the hit. Snapvine gets 100 because it has to be out before it can hurt
  // anybody.
  int settlingTicks = 10;
};

/// Makes a leaper come out at once and hang in the air.
const ValueMap kAfloat{{"MoveVelocity", ValueMap{{"x", 0}, {"y", 1}}},
                       {"gravityScale", 0},
                       {"PrepareTime", 0},
                       {"Left", -2000},
                       {"Bottom", -2000}};

// clang-format off
const Row kRows[] = {
    //                              touch stomp            spin             weapon   shell star  brick blast
    {EnemyType::Mumpet,            {Hurt, Dies | Bounce,   Dies | Bounce,   Dies,    Dies, Dies, Dies, Dies}},
    {EnemyType::CarapoTrodder,     {Hurt, Hides | Bounce,  Hides | Bounce,  Dies,    Dies, Dies, Dies, Dies}},
    {EnemyType::CarapoWingtrodder, {Hurt, Drops | Bounce,  Drops | Bounce,  Dies,    Dies, Dies, Dies, Dies}},
    {EnemyType::Turtle,            {Hurt, Hides | Bounce,  Hides | Bounce,  Dies,    Dies, Dies, Dies, Dies}},
    {EnemyType::FlyTurtle,         {Hurt, Drops | Bounce,  Drops | Bounce,  Dies,    Dies, Dies, Dies, Dies}},
    {EnemyType::RattloBeetle,      {Hurt, Hides | Bounce,  Hides | Bounce,  Nothing, Dies, Dies, Dies, Dies}},
    {EnemyType::SpinyEgg,          {Hurt, Hurt,            Bounce,          Dies,    Dies, Dies, Dies, Dies}},
    {EnemyType::Spiny,             {Hurt, Hurt,            Bounce,          Dies,    Dies, Dies, Dies, Dies}},
    {EnemyType::RunningBomb,       {Hurt, Lights | Bounce, Lights | Bounce, Lights,  Dies, Dies, Dies, Dies}},
    {EnemyType::Maulgrim,          {Hurt, Dies | Bounce,   Dies | Bounce,   Dies,    Dies, Dies, Dies, Dies}},
    {EnemyType::Nimbolo,           {Hurt, Dies | Bounce,   Dies | Bounce,   Dies,    Dies, Dies, Dies, Dies}},
    // These do not rest on the shelf, so a brick does not reach them; the boulder comes down through it.
    {EnemyType::SnapvineShooter,   {Hurt, Hurt,            Bounce,          Dies,    Dies, Dies, Nothing, Dies}},
    {EnemyType::Snapvine,          {Hurt, Hurt,            Bounce,          Dies,    Dies, Dies, Nothing, Dies},
     {{"IdleTime", 0}, {"AttackTime", 60}}, 100},
    {EnemyType::AngryBoulder,      {Hurt, Hurt,            Bounce,          Nothing, Dies, Dies, Hurt, Dies}},
    {EnemyType::FlyingFish,        {Hurt, Dies | Bounce,   Dies | Bounce,   Dies,    Nothing, Dies, Nothing, Dies},
     kAfloat},
    {EnemyType::LavaBubble,        {Hurt, Hurt, Hurt, Nothing, Nothing, Nothing, Nothing, Nothing},
     kAfloat},
    {EnemyType::Grokkar,           {Hurt, Bounce,          Bounce,          Nothing, Nothing, Nothing, Dies, Nothing},
     {{"weapon", 1}, {"hp", 8}, {"AttackTime", 9}, {"ShootTime", 9}, {"JumpTime", 9}}},
};
// clang-format on

/// The enemy stands still on a shelf, which has room for the hero beneath it.
class HitTable : public StageTest {
 protected:
  // The state before the strike is read after the settling ticks, so that changes on arrival are
  // not taken for an effect. For a stomped Mumpet the parts are Bounce, 16, and Dies, 1, together
  // 17.
  int play(const Row& row, Way way) {
    build(row, way);
    const State before = stateOfEnemy();
    strike(way);
    const int heroEffect = watchHero(way == Stomp || way == Spin);
    send(EventId::MoveStop);
    return heroEffect | effectOnEnemy(row.type, before);
  }

 private:
  static constexpr float kColumn = 10;
  static constexpr float kShelf = 4;  // the row on top of it
  static constexpr int kWatchedTicks = 50;

  void build(const Row& row, Way way) {
    draw({"..@.....................", "########################"});
    // The shelf covers columns 5 to 15 on row 3 and leaves rows 1 and 2 free for the hero. It is
    // made of brick just for the hit from below, which needs something he can knock.
    place(way == Brick ? ObjectType::BrickGround : ObjectType::Ground, cell(kColumn - 5, kShelf - 1, 11));
    ValueMap properties = row.properties;
    // insert keeps what the row has already set, so a row may override these two.
    properties.insert({{"MoveSpeed", 0}, {"JumpSpeed", 0}});
    _enemy = place(row.type, cell(kColumn, kShelf), std::move(properties));
    start(way == Weapon ? PlayerForm::Flower : PlayerForm::Big);
    run(row.settlingTicks);
  }

  void strike(Way way) {
    const Vec2 target = _enemy->getPosition();
    // A star goes on to the last branch below, where the hero simply walks into the enemy.
    if (way == Star) state()->setInvincible(true, 0, false);
    if (way == Spin) {
      send(EventId::Spin);
      run(3);
    }
    if (way == Stomp || way == Spin) {
      // The height comes from the enemy's own bounding box, so a tall kind is met at its top like
      // a short one, with 10 to fall.
      teleport(target + Vec2{0, _enemy->getComponent<SpineComponent>()->getBoudingBox().maxY() + 10});
    } else if (way == Shell) {
      addHelper(EnemyType::CarapoTrodder, kColumn + 3)->getComponent<HoldableEnemy>()->onThrown({-1, 0});
    } else if (way == Blast) {
      // A weapon hit lights a bomb and does not kill it, so it is lit here and has to go off
      // within the ticks that are watched.
      addHelper(EnemyType::RunningBomb, kColumn + 1.5f)->getComponent<EnemyAI>()->hit({1, HitType::PlayerBullet});
    } else {
      // For a brick the hero stands on the floor right under the enemy and jumps. Otherwise he
      // stands two tiles to its left on the shelf, and either throws or walks right.
      teleport(way == Brick ? Vec2{target.x, kTile} : Vec2{target.x - 2 * kTile, kShelf * kTile});
      run(5);
      send(way == Brick ? EventId::Jump : way == Weapon ? EventId::Action : EventId::MoveRight);
    }
  }

  Node* addHelper(EnemyType type, float column) {
    Node* helper = place(type, cell(column, kShelf), {{"MoveSpeed", 0}, {"Ignite", 0}});
    run(3);
    return helper;
  }

  // Returns at the first effect, so the enemy's state is then read in that same tick. Without one,
  // all 50 ticks pass, which gives a shell, a blast or a seed the time to arrive. An injury is
  // looked for first and wins over a bounce in the same tick.
  int watchHero(bool falling) {
    for (int tick = 0; tick < kWatchedTicks; ++tick) {
      run();
      if (state()->isDead() || state()->isInvulnerable()) return Hurt;
      // The jump against a brick also gives the hero upward speed, so a bounce is counted just for
      // the two ways that drop him.
      if (falling && physics()->getVelocity().y > 100) return Bounce;
    }
    return Nothing;
  }

  State stateOfEnemy() const {
    // An enemy that has been removed counts as Dead, and its components are not asked.
    return _enemy->isRemoved() ? State::Dead : _enemy->getComponent<EnemyState>()->getState();
  }

  // Death comes first, whatever the kind. A bomb counts as lit when it is Idle. Of the rest, those
  // with a EnemyAICarapoTrodder component can change shape: a FlyTurtle that leaves Fly gives
  // Drops, while a Turtle that leaves its walk gives Hides.
  int effectOnEnemy(EnemyType type, State before) const {
    const State now = stateOfEnemy();
    if (now == State::Die || now == State::Dead) return Dies;
    if (type == EnemyType::RunningBomb) return now == State::Idle ? Lights : Nothing;
    if (!_enemy->getComponent<EnemyAICarapoTrodder>() || now == before) return Nothing;
    return before == State::Fly ? Drops : Hides;
  }

  RefPtr<Node> _enemy;
};

TEST_F(HitTable, EveryKindTakesEveryHitInItsOwnWay) {
  for (const Row& row : kRows) {
    for (int way = 0; way < kWayCount; ++way) {
      // EXPECT lets the remaining pairs run after a mismatch. The numbers printed are sums of
      // Effect bits, so 18 reads as Hides and Bounce.
      EXPECT_EQ(play(row, static_cast<Way>(way)), row.outcomes[way])
          << "kind " << static_cast<int>(row.type) << ", " << kWayNames[way];
    }
  }
}

}  // namespace
