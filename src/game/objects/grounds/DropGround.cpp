/*
 * Runs each tile through a cycle of tremble, drop and return. A hero's contact from above enters
 * the tile in _trembling and queues a sequence on the owner, which first ends the tile's fixture
 * and later restores its view and fixture. With a "liveTime" of 0.5 and a "respawnTime" of 2, the
 * return starts 2.5 s after the step.
 */
#include "game/objects/grounds/DropGround.h"

#include "engine/actions/Actions.h"
#include "game/components/ConfigComponent.h"
#include "game/components/SoundComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/TileView.h"
#include "game/objects/grounds/GroundTileAnimation.h"

namespace {
constexpr float kTreadNormalY = 0.8f;

const auto kDropGround = registerObject<DropGround, GroundTileAnimation>(ObjectType::DropGround);
}  // namespace

DropGround::DropGround() { _beginContactMask |= PhysicsCategory::Player; }

void DropGround::lazyInit() {
  GroundTilePhysics::lazyInit();
  _liveTime = _configComponent->getFloat("liveTime", 0);
  _respawnTime = _configComponent->getFloat("respawnTime", 0);
}

void DropGround::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (isHero(other) && getContactManifoldVector(contact).y >= kTreadNormalY) dropGround(getContactMe(contact));
}

void DropGround::dropGround(b2Fixture* fixture) {
  const TileIndex tile = getFixtureIndex(fixture);
  // A failed insert means that the tile's drop is already queued, so further contacts don't queue
  // a second one.
  if (!tile.isValid() || !_trembling.insert(tile).second) return;
  if (TileView* view = getView(tile); view && view->setAnimation("active", true)) {
    view->getSoundComponent()->playSound(kTrembleSound, true);
  }
  // The return captures the tile and not the fixture, which is gone by then.
  getOwner()->runAction(act::sequence(act::after(_liveTime, [this, fixture] { dropGround2(fixture); }),
                                      act::after(_respawnTime, [this, tile] { respawnTile(tile); })));
}

void DropGround::dropGround2(b2Fixture* fixture) {
  const TileIndex tile = takeFixtureIndex(fixture);
  // From here the tile may tremble again, once it has a new fixture.
  _trembling.erase(tile);
  TileView* view = getView(tile);
  if (!view) return;
  view->getSoundComponent()->stopSound(kTrembleSound);
  if (!view->setAnimation("drop", false)) view->removeFromParent();
}

void DropGround::respawnTile(TileIndex tile) {
  TileView* view = _tileAnimation ? _tileAnimation->newTileView(tile) : nullptr;
  const auto restore = [this, tile, view] {
    newTile(tile);
    if (view) view->idle();
  };
  // The fixture waits for the "appear" animation's callback; with no view or no such animation it
  // comes back at once.
  if (!view || !view->setAnimation("appear", false, restore)) restore();
}
