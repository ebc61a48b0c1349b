/*
 * Runs the first stage with lessons laid over it. In the tutorial, update() looks at the hero's
 * form and hands, and scheduleStep() shows the matching lesson once the stage is on top. Two types
 * of map object get nodes of their own in newTileMapObject(). isTutorial() is asked anew at each
 * of these points, so skipping the tutorial takes effect in the running stage, which then falls
 * back on GameLayer.
 */
#include "game/tutorial/GameLayerTutorial.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "game/components/ConfigComponent.h"
#include "game/core/EventManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/walkers/EnemyAICarapoTrodder.h"
#include "game/level/StageMap.h"
#include "game/player/PlayerState.h"
#include "game/stages/StageManager.h"
#include "game/tutorial/ControlSteps.h"
#include "game/tutorial/MenuSteps.h"
#include "game/tutorial/TutorialPoint.h"
#include "game/ui/LayerManager.h"

namespace {
constexpr int kShellType = 120;
constexpr int kTutorialPointType = 20000;
constexpr int kTutorialPointZOrder = 100;

constexpr float kShellDelay = 0.1f;
constexpr float kForEver = -1;
constexpr float kFireStepDelay = 1.2f;  // the hero has transformed by then
constexpr float kKickStepDelay = 0.1f;
constexpr float kRetryDelay = 0.1f;
constexpr float kResultStepDelay = 0.25f;  // until the popup has its full size
}  // namespace

bool GameLayerTutorial::init() {
  StageManager::_singleton->currentZone = 0;
  StageManager::_singleton->currentStage = 0;
  if (!GameLayer::init()) return false;
  _backButton->setVisible(false);
  return true;
}

void GameLayerTutorial::update(float dt) {
  GameLayer::update(dt);
  if (isTutorial()) watchHero(*getPlayerState());
  _backButton->setVisible(!isTutorial());
}

void GameLayerTutorial::watchHero(const PlayerState& hero) {
  // The exchange tests and sets the flag in one go, and the form is tested first so that the flag
  // is untouched until the hero has the flower. Later frames then schedule nothing until respawn()
  // clears it.
  if (hero.getForm() == PlayerForm::Flower && !std::exchange(_fireStepShown, true)) {
    scheduleStep(kFireStepDelay, [this] {
      // A hit meanwhile may have taken the flower, and the fire button with it.
      if (getPlayerState()->getForm() == PlayerForm::Flower) pauseFor(create<GameTutorialStep9>);
    });
  }
  if (hero.getHandState() == HandState::Grab && !std::exchange(_kickStepShown, true)) {
    scheduleStep(kKickStepDelay, [] { layers().pushLayer(create<GameTutorialStep5>(), false); });
  }
}

void GameLayerTutorial::scheduleStep(float delay, const std::function<void()>& show) {
  runAction(act::after(delay, [this, show] {
    // Asked when the delay is over, since the tutorial may have been skipped or the stage decided
    // meanwhile. This also ends the retries.
    if (!isTutorial() || getResult() != Result::Playing) return;
    // Pushed over another layer, a lesson would pause that one and leave the stage running beneath.
    layers().getTopLayer() == this ? show() : scheduleStep(kRetryDelay, show);
  }));
}

void GameLayerTutorial::pauseFor(const std::function<BaseLayer*()>& newStep) {
  // Before the step exists, since these events would close it.
  EventManager::_singleton->sendEvent(EventId::MoveStop);
  EventManager::_singleton->sendEvent(EventId::MoveStopVertical);
  getMap()->getPlayer()->getComponent<PhysicsComponent>()->setVelocityX(0);
  layers().pushLayer(newStep(), true);
}

void GameLayerTutorial::newTileMapObject(const Value& object, int zOrder) {
  const int type = ConfigComponent::typeOf(object);
  if (isTutorial() && type == kShellType) return addShell(object, zOrder);
  if (isTutorial() && type == kTutorialPointType) return addTutorialPoint(object);
  GameLayer::newTileMapObject(object, zOrder);
}

void GameLayerTutorial::addShell(const Value& object, int zOrder) {
  Node* enemy = EnemyManager::getInstance()->newEnemy(EnemyType::CarapoWingtrodder);
  enemy->getComponent<ConfigComponent>()->initWithTileMapData(object);
  // By the time this runs the enemy is on the map, as addChild() below comes in the same call.
  enemy->runAction(
      act::after(kShellDelay, [enemy] { enemy->getComponent<EnemyAICarapoTrodder>()->setToShell(kForEver); }));
  getMap()->addChild(enemy, zOrder);
}

void GameLayerTutorial::addTutorialPoint(const Value& object) {
  Node* point = create<Node>();
  point->addComponent<ConfigComponent>()->initWithTileMapData(object);
  point->addComponent<TutorialPoint>();
  getMap()->addChild(point, kTutorialPointZOrder);
}

void GameLayerTutorial::updateTime(float dt) {
  if (!isTutorial()) return GameLayer::updateTime(dt);
  // Counts down without GameLayer::updateTime(), so the clock moves but no time-out follows.
  countDown(dt);
}

void GameLayerTutorial::onPlayerDead(const Value& payload) {
  // Given before GameLayer handles the death, to make up for the life that costs. Once the stage
  // is decided nothing is added.
  if (isTutorial() && getResult() == Result::Playing) setLife(getLives() + 1);
  GameLayer::onPlayerDead(payload);
}

void GameLayerTutorial::respawn() {
  // A new life may meet both lessons again.
  _fireStepShown = _kickStepShown = false;
  GameLayer::respawn();
}

void GameLayerTutorial::showCompletedDialog() {
  GameLayer::showCompletedDialog();
  if (!isTutorial()) return;
  setTutorialLevel(Milestones::kFirstStageWon);  // now, since the popup can be left before its step comes
  // The completed popup is on top by now, so GameLayer::showCompletedDialog() has to come first.
  // The action runs on the popup, not on the stage.
  layers().getTopLayer()->runAction(
      act::after(kResultStepDelay, [] { layers().pushLayer(create<GameTutorialStep11>(), true); }));
}
