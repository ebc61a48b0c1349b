/*
 * Queues input as closures and runs them when the posted events are dispatched. A touch that
 * begins is offered down the scene, and each listener that accepts it gets a claim; later moves
 * and the end go by the claims alone, without looking at the scene again. Keys and text make no
 * claims, so each one is offered afresh. Handlers may change the scene or the claims during a
 * call, so the code works on copies and searches again after calling out.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Owns both parts, so a handler may remove its node or listener while the gathered list is still
// being walked.
template <typename Listener>
struct Bound {
  RefPtr<Node> node;
  std::shared_ptr<const Listener> listener;
};

/// The listeners of one kind in the tree, in the reverse of the drawing order.
template <typename Listener>
std::vector<Bound<Listener>> gather(Node* root, std::vector<std::shared_ptr<const Listener>> Node::Listeners::*kind) {
  std::vector<Bound<Listener>> found;
  if (!root) return found;
  root->forEachInDrawOrder([&](Node& node) {
    if (!node.getListeners()) return;
    for (const auto& listener : node.getListeners()->*kind) found.push_back({&node, listener});
  });
  // Reverses the listeners within one node too: the last in its list is asked first.
  std::ranges::reverse(found);
  return found;
}

void notify(const std::function<void(const Touch&)>& handler, const Touch& touch) {
  if (handler) handler(touch);
}

}  // namespace

InputDispatcher::InputDispatcher() = default;
InputDispatcher::~InputDispatcher() = default;

void InputDispatcher::postTouch(int id, TouchPhase phase, Vec2 location) {
  _posted.emplace_back([=, this] {
    if (phase == TouchPhase::Moved) return moveTouch(id, location);
    if (phase == TouchPhase::Ended) return endTouch(id, location);
    // A finger that comes down again without having lifted is cancelled first.
    cancelClaims([id](const Claim& claim) { return claim.touch.id == id; });
    if (phase == TouchPhase::Began) beginTouch(id, location);
  });
}

void InputDispatcher::postKey(Key key, bool pressed) {
  _posted.emplace_back([=, this] {
    offerToKeyListeners([=](const KeyListener& listener) {
      const auto& handler = pressed ? listener.onPressed : listener.onReleased;
      // A missing handler counts as a refusal, and the event passes on to the next listener.
      return handler && handler(key);
    });
  });
}

void InputDispatcher::postText(std::string text) {
  _posted.emplace_back([this, text = std::move(text)] {
    offerToKeyListeners([&](const KeyListener& listener) { return listener.onText && listener.onText(text); });
  });
}

void InputDispatcher::dispatchPosted() {
  // Takes the queue away before running it. Whatever a handler posts meanwhile lands in the fresh
  // queue and waits for the next call, and the vector being walked never grows.
  for (const auto& dispatch : std::exchange(_posted, {})) dispatch();
}

void InputDispatcher::dispatchEvent(std::string_view name, const Value& payload) {
  for (const auto& [node, listener] : gather(_root, &Node::Listeners::events)) {
    // Nothing stops the event early: each listener of that name hears it, unless its node has
    // stopped ticking by its turn.
    if (node->isTicking() && listener->name == name) listener->onEvent(payload);
  }
}

bool InputDispatcher::isClaimed(int id) const {
  return std::ranges::any_of(_claims, [id](const Claim& claim) { return claim.touch.id == id; });
}

void InputDispatcher::cancelTouches(const Node& node) {
  cancelClaims([&node](const Claim& claim) { return claim.node == &node; });
}

void InputDispatcher::cancelAllTouches() {
  cancelClaims([](const Claim&) { return true; });
}

// Several listeners can claim one finger. If the top one accepts without swallowing and the next
// accepts and swallows, both hold it and those beneath are not asked. Here onBegan must be set, as
// it is called without the check that notify makes.
void InputDispatcher::beginTouch(int id, Vec2 location) {
  const Touch touch{id, location, location, location};
  for (const auto& [node, listener] : gather(_root, &Node::Listeners::touches)) {
    if (!node->isTicking() || !listener->onBegan(touch)) continue;
    _claims.push_back({node, listener, touch});
    // The claim was stored only after onBegan returned, so a cancelTouches made inside that
    // handler could not have found it.
    if (!node->isTicking()) cancelTouches(*node);  // the handler paused or removed its own node
    if (listener->swallows) return;
  }
}

void InputDispatcher::moveTouch(int id, Vec2 location) {
  // Handlers may cancel any claim, so each round searches afresh for one that has not heard of the move.
  const auto isBehind = [=](const Claim& claim) { return claim.touch.id == id && claim.touch.location != location; };
  for (auto next = std::ranges::find_if(_claims, isBehind); next != _claims.end();
       next = std::ranges::find_if(_claims, isBehind)) {
    // Storing the new location first marks this claim as done, which lets the search come to an
    // end. A move to the place where the finger already is notifies nobody.
    next->touch.previousLocation = std::exchange(next->touch.location, location);
    // A copy, because the handler may change the list of claims and leave the iterator dangling.
    const Claim claim = *next;
    notify(claim.listener->onMoved, claim.touch);
  }
}

void InputDispatcher::endTouch(int id, Vec2 location) {
  const auto holdsFinger = [id](const Claim& claim) { return claim.touch.id == id; };
  while (isClaimed(id)) {
    const auto next = std::ranges::find_if(_claims, holdsFinger);
    Claim claim = std::move(*next);
    // Removed before the handler runs, so a cancellation from inside it cannot finish the same
    // touch a second time.
    _claims.erase(next);
    claim.touch.previousLocation = std::exchange(claim.touch.location, location);
    notify(claim.listener->onEnded, claim.touch);
  }
}

// Copies the matching claims, erases them, and only then notifies, so handlers see a list without
// them. The predicate runs twice over the claims and must answer the same both times. The touch
// keeps its last known location.
void InputDispatcher::cancelClaims(const std::function<bool(const Claim&)>& matches) {
  std::vector<Claim> cancelled;
  std::ranges::copy_if(_claims, std::back_inserter(cancelled), matches);
  std::erase_if(_claims, matches);
  for (const Claim& claim : cancelled) notify(claim.listener->onCancelled, claim.touch);
}

void InputDispatcher::offerToKeyListeners(const std::function<bool(const KeyListener&)>& offer) {
  for (const auto& [node, listener] : gather(_root, &Node::Listeners::keys)) {
    // The first listener to return true ends the round.
    if (node->isTicking() && offer(*listener)) return;
  }
}

}  // namespace engine
