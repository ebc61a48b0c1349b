/*
 * Plays a move as held keys in the running simulation and reports what came of it. Pause, run-up,
 * leap and flight all go through step, which sets the keys, records them, runs the frames, brings
 * the route up to date and has judge settle the outcome. A move ends with a foothold, a bounce, a
 * win, a failure or a full record of steps. Keys stay held from one move to the next, so _held has
 * to match what the simulation was last told.
 */
#include "solver/Pilot.h"

#include "game/core/BroadcastEvent.h"
#include "game/level/GameLayer.h"
#include "game/level/StageMap.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"
#include "playtest/Simulation.h"

namespace solver {
namespace {
constexpr float kBounceGain = 400;    // px/s of upward speed gained in a step: only a stomp or a spring gives it
constexpr float kAimTolerance = 14;   // px
constexpr float kLostDepth = -kTile;  // px
}  // namespace

// Members are initialized in the order of their declaration, and the route is arranged with the
// chart, so _chart has to stay declared before _route.
Pilot::Pilot(playtest::Simulation& simulation, bool hunts)
    : _simulation(simulation),
      _stage(*GameLayer::find()),
      _hero(_stage.getMap()->getPlayer()->getComponent<PlayerPhysics>()),
      _hunts(hunts),
      _chart(*_stage.getMap()),
      _route(_stage, _chart, hunts) {
  const auto noteGoal = [this](const std::string&, const Value&) { _atGoal = true; };
  BroadcastEvent::getInstance()->addListener(events::kEndPointStart, noteGoal, this);
}

Pilot::~Pilot() { BroadcastEvent::getInstance()->removeListener(this); }

Report Pilot::play(const Move& move) {
  _report = {Report::Outcome::Playing};
  // These loops need no check of the outcome: once it is settled or the record is full, step plays
  // nothing.
  for (int i = 0; i < move.pause; ++i) step(move, 0);
  for (int i = 0; i < move.runUp; ++i) step(move, move.direction);
  if (move.leap) {
    if (_held & keyBit(*move.leap)) step(move, move.direction);  // the key has to come up first
    step(move, move.direction, keyBit(*move.leap));
  }
  fly(move);
  if (_report.outcome == Report::Outcome::Playing) describe();
  return _report;
}

void Pilot::fly(const Move& move) {
  const float takeOffX = _hero->getPosition().x;
  for (int i = 0; !hasFoothold(); ++i) {
    const float rise = _hero->getVelocity().y;
    if (!step(move, i < move.steerAfter ? move.direction : steer(move, takeOffX))) return;
    // A bounce ends the move, so that the next one can be chosen in mid-air. Going from -300 to
    // 450 px/s counts, since a fall is taken as 0; going from 200 to 550 does not, as it would
    // have to pass 600.
    if (_hero->getVelocity().y > std::max(rise, 0.0f) + kBounceGain) return;
  }
}

int Pilot::steer(const Move& move, float takeOffX) const {
  using enum Move::Steering;
  if (move.steering == Keep) return move.direction;
  if (move.steering == Drop) return 0;
  if (move.steering == Reverse) return -move.direction;
  // With a take-off at 1000, an aim of 104 and the hero at 1060, the gap is 44 and Right is held;
  // at 1095 it is 9, within the tolerance, and neither side is.
  const float gap = (move.steering == AtTarget ? _route.getTarget().x : takeOffX) + move.aim - _hero->getPosition().x;
  return gap > kAimTolerance ? 1 : gap < -kAimTolerance ? -1 : 0;
}

bool Pilot::hasFoothold() const {
  const State state = _stage.getPlayerState()->getState();
  return _hero->isOnGround() || state == State::Climb || state == State::Stick;
}

/// False, with nothing played, once the move is over.
bool Pilot::step(const Move& move, int direction, Keys more) {
  if (_report.outcome != Report::Outcome::Playing || _report.stepCount == Report::kMaxSteps) return false;
  Keys keys = more;
  if (direction != 0) keys |= keyBit(direction > 0 ? GameKey::Right : GameKey::Left);
  if (move.runs) keys |= keyBit(GameKey::Run);
  if (move.vertical) keys |= keyBit(*move.vertical);
  // An armed hero throws over and over; another picks up or lets go once.
  const bool isArmed = _stage.getPlayerState()->getForm() == PlayerForm::Flower;
  // Leaving out a key that is already held makes it come up every other step, so an armed hero
  // presses it anew each time. For another, the step count equals the pause just once, at the
  // first step after it.
  if (move.acts && (isArmed || _report.stepCount == move.pause)) keys |= keyBit(GameKey::Action) & ~_held;

  forEachChange(std::exchange(_held, keys), keys,
                [&](GameKey key, bool held) { _simulation.getKeys().setHeld(key, held); });
  _report.steps[_report.stepCount++] = keys;
  for (int frame = 0; frame < kFramesPerStep && _report.outcome == Report::Outcome::Playing; ++frame) {
    _simulation.run();
    _route.update();
    _report.outcome = judge();
  }
  return _report.outcome == Report::Outcome::Playing;
}

Report::Outcome Pilot::judge() const {
  using enum Report::Outcome;
  // The end of a stage writes to the save, from which there is no return: so failures are called before it comes.
  if (_stage.getResult() == GameLayer::Result::Won) return Won;
  // With a hunt on, reaching the goal while counted enemies are left is a failure, not a win.
  if (_atGoal) return _hunts && _stage.getEnemiesLeft() > 0 ? Failed : Won;
  const PlayerState& state = *_stage.getPlayerState();
  const bool isHurt = state.isDead() || state.isInvulnerable() || _hero->getPosition().y < kLostDepth;
  return isHurt || _stage.getTimeLeft() < 1 ? Failed : Playing;
}

void Pilot::describe() {
  _report.position = _hero->getPosition();
  _report.progress = _route.getProgress();
  _report.targetState = _route.getTargetState();
  _report.enemiesLeft = _hunts ? _stage.getEnemiesLeft() : 0;
  const Chart::Way way = _chart.findWay(_report.position, _route.getTarget());
  _report.outlook = {way.heading, way.cost, _stage.getPlayerState()->getForm() == PlayerForm::Flower,
                     _hero->canClimbLadder()};
  // The copy adds no terminator. The report was zeroed when the move began and the last byte is
  // left alone, so a long text is cut at 127 characters and still ends properly.
  _route.describeErrand().copy(_report.errand.data(), _report.errand.size() - 1);
}

}  // namespace solver
