#include "desktop/GameKeys.h"

#include <algorithm>
#include <array>

#include "desktop/KeyTargets.h"
#include "engine/scene/Director.h"
#include "game/level/GameLayer.h"
#include "game/level/StageMap.h"
#include "game/ui/LayerManager.h"

using engine::TouchPhase;

namespace {

constexpr std::array kKeyNames{"left", "right", "down", "up", "jump", "run", "spin", "action", "back"};
constexpr int kFirstFinger = 100;  // apart from the mouse and from the fingers of scripts

engine::InputDispatcher& input() { return engine::Director::get().getInput(); }

int ownFinger(GameKey key) { return kFirstFinger + static_cast<int>(key); }

int fingerOf(GameKey key) { return ownFinger(isDirection(key) && isStickInUse() ? GameKey::Left : key); }

/// Whether letting go of one key stops the hero in the direction of the other.
bool interferes(GameKey released, GameKey other) {
  if (!isDirection(released) || !isDirection(other)) return false;
  const auto isHorizontal = [](GameKey key) { return key <= GameKey::Right; };
  return isStickInUse() || isHorizontal(released) == isHorizontal(other);
}

// Every control treats this as a release, and nothing that lay over the control takes it for a click.
void lift(int finger) { input().postTouch(finger, TouchPhase::Cancelled, {}); }

}  // namespace

std::optional<GameKey> findGameKey(std::string_view name) {
  const auto found = std::ranges::find(kKeyNames, name);
  return found == kKeyNames.end() ? std::nullopt : std::optional(static_cast<GameKey>(found - kKeyNames.begin()));
}

const char* nameOf(GameKey key) { return kKeyNames[static_cast<std::size_t>(key)]; }

void GameKeys::setHeld(GameKey key, bool held) {
  if (held == isHeld(key)) return;
  if (held) {
    _held.push_back(key);
  } else {
    std::erase(_held, key);
  }
  if (key == GameKey::Back) return input().postKey(engine::Key::Back, held);
  held ? press(key) : release(key);
}

void GameKeys::update() {
  const Situation before = std::exchange(_situation, observe());
  const Situation& now = _situation;
  if (!now.controlsLive) return;
  const bool allForgotten = !before.controlsLive || now.hero != before.hero;
  for (const GameKey key : _held) {
    const bool uncovered = now.top != before.top && now.top == GameLayer::find() && !input().isClaimed(fingerOf(key));
    const bool enabled = key == GameKey::Up && now.upEnabled && !before.upEnabled;
    const bool actsWhileHeld = isDirection(key) || key == GameKey::Run;
    if (actsWhileHeld && (allForgotten || uncovered || enabled)) press(key);
  }
}

void GameKeys::reset() {
  for (const GameKey key : std::exchange(_held, {})) lift(fingerOf(key));
}

// In the background the game lifts every finger, so the controls are not live there either.
GameKeys::Situation GameKeys::observe() {
  const GameLayer* stage = GameLayer::find();
  if (!stage) return {};
  const bool live = stage->getControlNode()->isTicking() && engine::Director::get().isAnimating();
  return {stage->getMap()->getPlayer(), layers().getTopLayer(), live, isUpEnabled(*stage)};
}

bool GameKeys::isHeld(GameKey key) const { return std::ranges::find(_held, key) != _held.end(); }

// A finger that is down already is lifted first, so on the stick the latest direction wins.
void GameKeys::press(GameKey key) {
  if (const auto target = findKeyTarget(key)) input().postTouch(fingerOf(key), TouchPhase::Began, *target);
}

void GameKeys::release(GameKey key) {
  lift(fingerOf(key));
  if (!_situation.controlsLive) return;  // or letting go of one key would answer a lesson with another
  for (const GameKey other : _held) {
    if (interferes(key, other)) press(other);
  }
}
