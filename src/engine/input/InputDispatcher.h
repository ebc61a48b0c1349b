#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Listeners.h"

namespace engine {

class Node;

/// Delivers touches, keys and custom events to the listeners of ticking nodes, the top-most node first.
///
/// Listeners are gathered from the scene as an event begins, so one that is added meanwhile misses that event.
class InputDispatcher {
 public:
  InputDispatcher();
  ~InputDispatcher();

  void setRoot(Node* root) { _root = root; }

  /// For hosts: these wait for the input phase of the next tick.
  void postTouch(int id, TouchPhase phase, Vec2 location);
  void postKey(Key key, bool pressed);
  void postText(std::string text);

  /// Delivers what was posted, in order.
  void dispatchPosted();

  /// Delivers a custom event at once.
  void dispatchEvent(std::string_view name, const Value& payload);

  /// Whether some listener holds this finger.
  bool isClaimed(int id) const;
  void cancelTouches(const Node& node);
  void cancelAllTouches();

 private:
  struct Claim {
    RefPtr<Node> node;
    std::shared_ptr<const TouchListener> listener;
    Touch touch;
  };

  void beginTouch(int id, Vec2 location);
  void moveTouch(int id, Vec2 location);
  void endTouch(int id, Vec2 location);
  void cancelClaims(const std::function<bool(const Claim&)>& matches);
  void offerToKeyListeners(const std::function<bool(const KeyListener&)>& offer);

  Node* _root = nullptr;
  std::vector<std::function<void()>> _posted;
  std::vector<Claim> _claims;
};

}  // namespace engine
