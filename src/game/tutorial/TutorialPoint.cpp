/*
 * Turns the hero's entry into an area of the map into a tutorial step. lazyInit() shapes the
 * sensor and reads its lesson number, the first contact uses the point up and schedules the
 * opening, and activeTutorial() picks the step by that number. The crate and brick lessons first
 * look for the closest box that counts as ground, and are skipped if there is none.
 */
#include "game/tutorial/TutorialPoint.h"

#include <box2d/b2_world.h>

#include "game/components/ConfigComponent.h"
#include "game/objects/items/ItemBox.h"
#include "game/physics/GamePhysicsWorld.h"
#include "game/tutorial/ControlSteps.h"
#include "game/tutorial/GameLayerTutorial.h"
#include "game/tutorial/HintSteps.h"
#include "game/ui/LayerManager.h"

namespace {
/// As the maps number them. The kick has no place of its own: it follows the hold.
enum Lesson { kWalk = 1, kJump, kRun, kHold, kKick, kSpin, kCrate, kBrick, kFire, kStomp };
}  // namespace

void TutorialPoint::lazyInit() {
  ObjectComponent::lazyInit();
  const Size size = _configComponent->getSize();
  setBodySensor(true);
  // Raised by half its height, so that the area stands on its origin: one 60 high spans 0 to 60.
  addBoxShape(size.width, size.height, {0, size.height / 2});
  placeFromMap({size.width / 2, 0});
  _tutorialIndex = _configComponent->getInt("tutorial", 0);
}

void TutorialPoint::onBeginContact(b2Fixture*, b2Contact*) {
  // exchange() returns the old value, so a second contact stops here.
  if (std::exchange(_activated, true)) return;
  destroyBody();
  // The hero cannot be halted while the world steps.
  getOwner()->scheduleOnce("open", 0, [this] { activeTutorial(); });
}

template <typename Step>
void TutorialPoint::showItemBoxStep(GameLayerTutorial& stage) const {
  const ItemBox* box = getClosestItemBox();
  if (!box) return;
  stage.pauseFor([box] { return GameTutorialItemBox::createFor<Step>(*box); });
}

void TutorialPoint::activeTutorial() {
  auto* stage = dynamic_cast<GameLayerTutorial*>(layers().getTopLayer());
  // Checked only now, as the opening was put off and another layer may have come on top. The
  // lesson is then dropped for good, since _activated is already set.
  if (!stage || !GameLayerTutorial::isTutorial()) return;
  switch (_tutorialIndex) {
    case kWalk:
      return stage->pauseFor(create<GameTutorialStep1>);
    case kJump:
      return stage->pauseFor(create<GameTutorialStep2>);
    case kRun:
      return stage->pauseFor(create<GameTutorialStep3>);
    case kHold:
      return stage->pauseFor(create<GameTutorialStep4>);
    case kSpin:
      return stage->pauseFor(create<GameTutorialStep6>);
    case kCrate:
      return showItemBoxStep<GameTutorialStep7>(*stage);
    case kBrick:
      return showItemBoxStep<GameTutorialStep8>(*stage);
    case kFire:
      return stage->pauseFor(create<GameTutorialStep9>);
    case kStomp:
      // Pushed without freezing, so the stage runs on beneath the hint.
      return layers().pushLayer(create<GameTutorialStep10>(), false);
    // Number 5, the kick, and the 0 of an area without a number end here.
    default:
      return;
  }
}

ItemBox* TutorialPoint::getClosestItemBox() const {
  const auto distanceTo = [this](const ItemBox* box) {
    return (box->getPosition() - getOwner()->getPosition()).length();
  };
  ItemBox* closest = nullptr;
  for (b2Body* body = getWorld()->getBox2DWorld()->GetBodyList(); body; body = body->GetNext()) {
    auto* box = of<ItemBox>(body);
    // A box that has not been found yet is no ground, and the lesson must not give it away.
    if (!box || box->getCategoryBits() != PhysicsCategory::Ground) continue;
    // The comparison is strict, so of boxes at 80, 50 and 50 the second is kept.
    if (!closest || distanceTo(box) < distanceTo(closest)) closest = box;
  }
  return closest;
}
