/*
 * Finds the point where a key's finger touches the screen by searching the node tree for a control
 * that is shown now. The layer on top decides where to look: the stage alone, or a lesson first
 * and then the stage. Directions go to the pad or the stick, other keys to buttons by name.
 * Nothing is remembered between calls, so a control that has moved or been hidden is seen at the
 * next press.
 */
#include "desktop/KeyTargets.h"

#include "game/level/GameLayer.h"
#include "game/level/controls/GameControllerDpad.h"
#include "game/level/controls/GameControllerDpadButton.h"
#include "game/player/PlayerState.h"
#include "game/ui/LayerManager.h"

namespace {

constexpr std::string_view kLessonScene = "TutorialDialog";
constexpr float kStickLean = 100;  // past the dead zone, and still on the base

std::vector<std::string_view> buttonNames(GameKey key) {
  switch (key) {
    case GameKey::Jump:
      return {"jumpButton"};
    case GameKey::Run:
      return {"runButton"};
    case GameKey::Spin:
      return {"spinButton"};
    default:
      // The first one shown takes the key, so the order matters: hold comes before kick, and kick
      // before fire.
      return {"holdButton", "kickButton", "fireButton"};
  }
}

template <typename T = Node>
T* findShown(const Node& root, std::string_view name) {
  T* node = root.findDescendant<T>(name);
  return node && node->isShown() ? node : nullptr;
}

Vec2 middleOf(const Node& node) { return node.toWorldSpace(node.getContentSize().center()); }

std::optional<Vec2> findArrow(const Node& root, GameKey key) {
  // The key's number is the index, so kHeadings has to run Left, Right, Down, Up as GameKey does.
  const Heading& heading = kHeadings[static_cast<std::size_t>(key)];
  if (const auto* pad = findShown<GameControllerDpad>(root, StageControls::kDpadName)) {
    return middleOf(*pad->getButton(heading.direction));
  }
  const Node* stick = findShown(root, StageControls::kStickName);
  return stick ? std::optional(middleOf(*stick) + heading.unit * kStickLean) : std::nullopt;
}

std::optional<Vec2> findControl(const Node& root, GameKey key) {
  if (isDirection(key)) return findArrow(root, key);
  for (const std::string_view name : buttonNames(key)) {
    if (const Node* button = findShown(root, name)) return middleOf(*button);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> findKeyTarget(GameKey key) {
  const GameLayer* stage = GameLayer::find();
  const BaseLayer* top = layers().getTopLayer();
  if (!stage || (top != stage && top->getSceneName() != kLessonScene)) return std::nullopt;
  // A lesson that shows no copy of this control leaves the key to the stage's own.
  const std::optional<Vec2> copy = top == stage ? std::nullopt : findControl(*top, key);
  return copy ? copy : findControl(*stage->getControlNode(), key);
}

bool isStickInUse() {
  const GameLayer* stage = GameLayer::find();
  return stage && stage->getControlNode()->getChild(StageControls::kStickName);
}

// The pad hears of a ladder a tick after the hero has found it.
bool isUpEnabled(const GameLayer& stage) {
  // While there is a pad, its button answers and not the hero, so that GameKeys::update() presses
  // a held Up again only once the button can take it.
  const auto* pad = stage.getControlNode()->getChild<GameControllerDpad>(StageControls::kDpadName);
  return pad ? pad->getButton(Direction::Up)->isEnabled() : stage.getPlayerState()->canClimbLadder();
}
