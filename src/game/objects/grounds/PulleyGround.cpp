/*
 * Couples two kinematic platforms so that one rises by exactly what the other sinks. The main one
 * creates its partner from a copy of its config, and each holds a pointer to the other. A resting
 * hero fixture is kept as _rider, and update turns it into moveDown calls. The rope view belongs
 * to the main platform, which scrolls it by its own rise or fall.
 */
#include "game/objects/grounds/PulleyGround.h"

#include <algorithm>

#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/PlatformPieces.h"
#include "game/objects/grounds/PulleyGroundRope.h"

namespace {
const auto kPulley = registerObject<PulleyGround, PulleyGroundRope>(ObjectType::PulleyGround);
}

// The rider is a fixture of the hero's, whose contact may end while another part of him still touches.
PulleyGround::PulleyGround() { _endContactMask = PhysicsCategory::Player; }

void PulleyGround::lazyInit() {
  initGround();
  setBodyType(b2_kinematicBody);
  const ConfigComponent& config = *_configComponent;
  const Rect span = Rect::at(config.getPosition(), config.getSize());
  const Size size{config.getWidthTileMap(config.getFloat(_isPartner ? "Right" : "Left", 0)),
                  config.getFloat("tileHeight", 0)};
  _speed = config.getFloat("MoveSpeed", 0);
  _topLimit = span.maxY();
  // The node is anchored in its middle, so half the height puts the platform's underside on the
  // object's lower edge.
  placeAt({_isPartner ? span.maxX() : span.x, span.y + size.height / 2});
  addPlatformPieces(*getOwner(), config, size);
  addBoxShape(size.width, size.height);
  // Without this return, each partner would go on to make a partner of its own.
  if (_isPartner) return;

  addPartner();
  _ropeView = readySibling<PulleyGroundRope>();
  // The rope has to be ready by now, as this first shift scrolls it too. A positive value lowers
  // the main platform, a negative one the partner.
  const float lowered = config.getFloat("Init", 0);
  (lowered > 0 ? this : _partner)->moveDown(std::abs(lowered));
}

void PulleyGround::addPartner() {
  auto* node = create<Node>();
  getOwner()->getParent()->addChild(node, getOwner()->getZOrder());
  node->addComponent<ConfigComponent>()->copyFrom(*_configComponent);
  _partner = node->addComponent<PulleyGround>();
  // Both fields must be set before initComponent, because lazyInit reads _isPartner to choose the
  // side and width.
  _partner->_isPartner = true;
  _partner->_partner = this;
  _partner->initComponent();
}

void PulleyGround::onDetach() {
  // Clears both pointers, so that the platform that stays doesn't reach a detached one; its
  // moveDown then does nothing.
  if (_partner) std::exchange(_partner, nullptr)->_partner = nullptr;
  PhysicsGround::onDetach();
}

void PulleyGround::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  if (!_rider && isHero(other) && getContactManifoldVector(contact).y >= kRestingNormalY) _rider = other;
}

void PulleyGround::onEndContact(b2Fixture* other, b2Contact*) {
  // Other fixtures of the hero may come and go without ending the ride.
  if (other == _rider) _rider = nullptr;
}

void PulleyGround::update(float dt) {
  if (_rider) moveDown(_speed * dt);
  if (_ropeView) _ropeView->followZOrder();
  const int zOrder = getOwner()->getZOrder();
  if (!_isPartner && _partner && _partner->getOwner()->getZOrder() != zOrder) _partner->getOwner()->setZOrder(zOrder);
}

void PulleyGround::moveDown(float distance) {
  if (!_partner) return;
  // If the partner is 30 px below its limit, a request for 50 moves both by 30. At the limit
  // neither moves.
  const float rise = std::min(distance, _partner->_topLimit - _partner->getPosition().y);
  if (rise <= 0) return;
  _partner->moveUp(rise);
  moveUp(-rise);
}

void PulleyGround::moveUp(float distance) {
  setBodyTransform(getPosition() + Vec2{0, distance}, 0);
  updateNodeTransform();
  // _ropeView is null in the partner, so each shift scrolls the rope once, with the main
  // platform's sign.
  if (_ropeView) _ropeView->scroll(distance);
}
