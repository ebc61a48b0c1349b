/*
 * Lays copies of the stage's controls over a lesson and closes it when the hero is steered. init()
 * finds the control node and listens for the steering events; teachPad() and teachButton() then
 * look up a control there, place a copy on it and add a finger.
 */
#include "game/tutorial/GameTutorialController.h"

#include "engine/widgets/Button.h"
#include "game/core/EventManager.h"
#include "game/level/GameLayer.h"
#include "game/level/controls/GameControllerDpad.h"

namespace {
constexpr EventId kSteeringEvents[] = {EventId::MoveRight, EventId::MoveLeft, EventId::MoveStop,
                                       EventId::MoveUp,    EventId::MoveDown, EventId::MoveStopVertical};
constexpr Vec2 kPadFingerOffset{74, 142};
}  // namespace

bool GameTutorialController::init() {
  _controlNode = GameLayer::find()->getControlNode();
  for (const EventId id : kSteeringEvents) EventManager::_singleton->attachEvent(id, *this);
  return TutorialDialog::init();
}

void GameTutorialController::stopListening() {
  // This runs on removal and again on destruction, and the manager may be gone by then.
  if (!EventManager::_singleton) return;
  for (const EventId id : kSteeringEvents) EventManager::_singleton->detachEvent(id, *this);
}

// The touch that closes the step goes on to the stage's own pad, which stops the hero when the finger lifts.
void GameTutorialController::teachPad() {
  auto* pad = create<GameControllerDpad>(GameControllerDpad::Touches::PassedOn);
  pad->setPosition(findControl(StageControls::kDpadName));
  addChild(pad, 0, StageControls::kDpadName);
  addFinger(pad->getPosition() + kPadFingerOffset);
}

void GameTutorialController::teachButton(const std::string& control, Vec2 fingerOffset) {
  const std::string picture = "ingame_button_" + control;
  auto* button = createChild<engine::Button>(picture, picture + "_active");
  button->setName(control + "Button");
  // The name has to be set first, as it is also the key to the stage's control: "jump" puts the
  // copy "jumpButton" on the stage's own "jumpButton".
  button->setPosition(findControl(button->getName()));
  button->setOnTouch([this](engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) hideDialog();
  });
  pointAtButton(control, fingerOffset);
}

void GameTutorialController::pointAtButton(const std::string& control, Vec2 fingerOffset) {
  addFinger(findControl(control + "Button") + fingerOffset);
}

Vec2 GameTutorialController::findControl(std::string_view name) const {
  const Node* control = _controlNode->getChild(name);
  return control ? control->getWorldPosition() : Vec2{};
}
