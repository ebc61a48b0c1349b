/*
 * Plays the game with random input, at most one deed before each step of the simulation. In the
 * background it can only roll for coming back; otherwise it first turns down a question about
 * quitting, and only without one does it act at random. All choices draw from the monkey's own
 * dice, so the number and order of rolls decide what a seed plays. Afterwards the game is brought
 * to the foreground and everything held is released.
 */
#include "playtest/Monkey.h"

#include <array>

#include "engine/scene/Director.h"
#include "engine/widgets/Reach.h"
#include "engine/widgets/Widget.h"
#include "game/level/GameLayer.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/LayerManager.h"
#include "playtest/Simulation.h"

namespace playtest {
namespace {

using engine::TouchPhase;

// Fingers 90 and 91 drag and 92 taps, so a tap never interferes with a drag under way.
constexpr int kFirstFinger = 90;
constexpr int kDraggingFingers = 2;
constexpr int kTappingFinger = kFirstFinger + kDraggingFingers;

// One frame in so many. A running stage is left more in peace, or it would hardly ever be unpaused.
constexpr int kButtonOdds = 12;
constexpr int kButtonOddsInPlay = 150;
constexpr int kFingerOdds = 10;
constexpr int kKeyOdds = 6;
constexpr int kBackOdds = 300;
constexpr int kBackgroundOdds = 1000;
constexpr int kForegroundOdds = 10;

// Right and jump come up more often, so that it gets somewhere.
constexpr std::array kKeys{GameKey::Left, GameKey::Right, GameKey::Right, GameKey::Down, GameKey::Up,    GameKey::Jump,
                           GameKey::Jump, GameKey::Jump,  GameKey::Run,   GameKey::Spin, GameKey::Action};

void post(int finger, TouchPhase phase, Vec2 location = {}) {
  engine::Director::get().getInput().postTouch(finger, phase, location);
}

void tapAt(Vec2 location) {
  post(kTappingFinger, TouchPhase::Began, location);
  post(kTappingFinger, TouchPhase::Ended, location);
}

}  // namespace

Monkey::Monkey(Simulation& simulation) : _simulation(simulation) {
  // The same seed and starting frame repeat the same play, while a second monkey later in the run
  // plays differently.
  std::seed_seq seeds{simulation.getOptions().seed, static_cast<std::uint32_t>(simulation.getFrame())};
  _dice.seed(seeds);
}

void Monkey::play(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (_simulation.getHost().isInBackground()) {
      // Stays away with nine chances in ten, so a trip lasts about ten frames on average.
      _simulation.getHost().setInBackground(below(kForegroundOdds) != 0);
    } else if (!declineToQuit()) {
      act();
    }
    _simulation.run();
  }
  _simulation.getHost().setInBackground(false);
  letGo();
}

// One thing in a frame, so that no question is answered in the frame that asks it.
void Monkey::act() {
  // Each roll is made only if those before it failed, so the later odds are shares of what is
  // left. In a menu a key gets its turn in about 14 frames of 100, not 1 in 6. Reordering the
  // branches changes these shares.
  if (below(kBackgroundOdds) == 0) {
    _simulation.getHost().setInBackground(true);
  } else if (below(kBackOdds) == 0) {
    _simulation.getKeys().setHeld(GameKey::Back, true);
    _simulation.getKeys().setHeld(GameKey::Back, false);
  } else if (below(layers().getTopLayer() == GameLayer::find() ? kButtonOddsInPlay : kButtonOdds) == 0) {
    tapButton();
  } else if (below(kFingerOdds) == 0) {
    moveFinger();
  } else if (below(kKeyOdds) == 0) {
    toggleKey();
  }
}

void Monkey::tapButton() {
  const std::vector<engine::Widget*> buttons = engine::getReachableWidgets();
  // With no button in reach it taps anywhere, which also keeps below from dividing by zero.
  tapAt(buttons.empty() ? anywhere() : engine::findTapPoint(*buttons[below(buttons.size())]).value());
}

void Monkey::moveFinger() {
  constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
  const int finger = kFirstFinger + below(kDraggingFingers);
  // The phase is drawn without regard to the finger's last one, so a finger may move or lift
  // without having gone down.
  const TouchPhase phase = kPhases[below(kPhases.size())];
  post(finger, phase, anywhere());
}

void Monkey::toggleKey() {
  const GameKey key = kKeys[below(kKeys.size())];
  // Right ends up held three times in four and the other keys every second time. A roll may leave
  // the key as it was.
  const bool held = key == GameKey::Right ? below(4) != 0 : below(2) != 0;
  _simulation.getKeys().setHeld(key, held);
}

// The only yes-or-no question over the home screen is whether to quit.
bool Monkey::declineToQuit() {
  const BaseLayer* screen = CommonLayer::_instance ? CommonLayer::_instance->getScreen() : nullptr;
  const auto* no = layers().getTopLayer()->findDescendant<engine::Widget>("noButton");
  if (!screen || screen->getName() != "Main" || !no || !no->isShown()) return false;
  letGo();
  if (const auto point = engine::findTapPoint(*no)) tapAt(*point);
  // True even if the button offers no point to tap yet. The frame then passes without a random
  // deed, which might have hit the button that agrees.
  return true;
}

void Monkey::letGo() {
  _simulation.getKeys().reset();
  // Both fingers are cancelled whether or not they are down, as nothing keeps track of that.
  for (int i = 0; i < kDraggingFingers; ++i) post(kFirstFinger + i, TouchPhase::Cancelled);
}

Vec2 Monkey::anywhere() {
  const Size window = engine::winSize();
  // Braces fix the order of the two rolls, x before y, so a seed gives the same points with every
  // compiler.
  return {static_cast<float>(below(static_cast<std::size_t>(window.width))),
          static_cast<float>(below(static_cast<std::size_t>(window.height)))};
}

}  // namespace playtest
