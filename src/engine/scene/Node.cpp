/*
 * Keeps the children sorted by z-order and passes transforms, tints and the running state down the
 * tree. Adding, removing, suspending and changing the root all go through refreshRunning(), which
 * tells a branch only when its state really changes. Removal first takes the node out of the
 * running state and then cleans up the whole branch for good. Handlers may change the tree
 * meanwhile, so those walks use copies.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Agenda.h"
#include "engine/scene/Director.h"

// The tree: children, transforms, drawing and the running state. NodeBehaviour.cpp has what a node does in a tick.
namespace engine {

Node::Node() = default;

Node::~Node() {
  removeAllComponents();
  Director::get().getScheduler().remove(*this);
  // A child that something else still holds must not keep a pointer to this node.
  for (Node* child : _children) child->_parent = nullptr;
}

void Node::addChild(Node* child) {
  if (!child) return;
  assert(!child->_parent && !child->_removed);
  child->_parent = this;
  insertChild(child);
  // A child added to a removed node is removed at once as well, because removal is final.
  if (_removed) child->cleanUp();
  child->refreshRunning();
}

void Node::addChild(Node* child, int zOrder, std::string name) {
  if (!child) return;
  // Set before the child is added, since insertChild() sorts by it.
  child->_zOrder = zOrder;
  if (!name.empty()) child->_name = std::move(name);
  addChild(child);
}

void Node::insertChild(RefPtr<Node> child) {
  // The place after the last equal z-order: a new 0 among 0, 0, 1 goes third, which keeps equals
  // in order of age.
  const auto place = std::ranges::upper_bound(_children, child->_zOrder, {}, [](Node* node) { return node->_zOrder; });
  _children.insert(place, std::move(child));
}

void Node::removeFromParent() {
  if (!_parent) return;
  detachFromParent();
  cleanUp();
}

void Node::removeAllChildren() {
  for (Node* child : std::vector(_children)) child->removeFromParent();
}

void Node::detachFromParent() {
  if (!_parent) return;
  // Comes before the erase, which may drop the last other reference to this node.
  releaseLater(this);
  auto& siblings = std::exchange(_parent, nullptr)->_children;
  siblings.erase(std::ranges::find(siblings, this, &RefPtr<Node>::get));
  refreshRunning();
}

void Node::cleanUp() {
  // Marked before any handler runs, so a handler that removes the node again does not repeat the
  // clean-up.
  if (std::exchange(_removed, true)) return;
  onRemoved();
  for (Component* component : std::vector(_components)) {
    if (component) component->detach();
  }
  for (Node* child : std::vector(_children)) child->cleanUp();
  if (_agenda) {
    _agenda->stopAllActions();
    _agenda->removeAllTimers();
  }
  _listeners.reset();
  Director::get().getScheduler().remove(*this);
}

Node* Node::findByName(std::string_view name, bool deep) const {
  for (Node* child : _children) {
    if (child->_name == name) return child;
  }
  if (!deep) return nullptr;
  // Each branch is searched to the bottom before the next, so a deep match under the first child
  // wins over a shallower one under the second.
  for (Node* child : _children) {
    if (Node* found = child->findByName(name, true)) return found;
  }
  return nullptr;
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& visit) {
  auto child = _children.begin();
  for (; child != _children.end() && (*child)->_zOrder < 0; ++child) (*child)->forEachInDrawOrder(visit);
  visit(*this);
  for (; child != _children.end(); ++child) (*child)->forEachInDrawOrder(visit);
}

void Node::setZOrder(int zOrder) {
  if (std::exchange(_zOrder, zOrder) == zOrder || !_parent) return;
  // Holds the node while it is out of the list. It goes back in behind siblings of the same
  // z-order, as if newly added.
  const RefPtr self(this);
  std::erase(_parent->_children, self);
  _parent->insertChild(self);
}

Affine Node::getNodeToParent() const {
  Affine transform = Affine::compose(_position, -toRadians(_rotation), _scale);
  // Moves the origin so that the anchor point lands on the position. With a size of 100 by 40, an
  // anchor of (0.5, 0.5), a scale of 2 and no rotation, the shift is (100, 40), so position (300,
  // 200) puts the origin at (200, 160).
  const Vec2 shift = transform.applyToVector(_anchorPoint.scaled(_contentSize.toVec2()));
  transform.tx -= shift.x;
  transform.ty -= shift.y;
  return transform;
}

Affine Node::getNodeToWorld() const {
  return _parent ? _parent->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
  if (!_visible) return;
  const DrawState own{parent.transform * getNodeToParent(), _tint == kWhite ? parent.tint : parent.tint * _tint};
  // The node's own picture takes its tint either way; only what the children receive depends on
  // the flag.
  const DrawState inherited{own.transform, _tintsChildren ? own.tint : parent.tint};
  auto child = _children.begin();
  for (; child != _children.end() && (*child)->_zOrder < 0; ++child) (*child)->visit(renderer, inherited);
  draw(renderer, own);
  for (; child != _children.end(); ++child) (*child)->visit(renderer, inherited);
}

void Node::setSuspended(bool suspended) {
  _suspended = suspended;
  refreshRunning();
}

void Node::setRoot(bool root) {
  _root = root;
  refreshRunning();
  if (!root) cleanUp();
}

void Node::refreshRunning() {
  // With a parent, the parent alone decides, apart from suspension; the root flag counts only
  // without one.
  const bool running = !_suspended && (_parent ? _parent->_running : _root);
  // An unchanged state ends the walk here, so a suspended branch stays untouched when its
  // ancestors leave or return.
  if (std::exchange(_running, running) == running) return;
  if (!running && _listeners) Director::get().getInput().cancelTouches(*this);
  for (Node* child : std::vector(_children)) child->refreshRunning();
  for (Component* component : std::vector(_components)) {
    if (component && component->isAttached()) running ? component->onEnter() : component->onExit();
  }
  if (_running == running) running ? onEnter() : onExit();
}

}  // namespace engine
