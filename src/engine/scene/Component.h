#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// One piece of a node's behaviour, kept on the node under the name of its role.
class Component : public Ref {
 public:
  virtual bool init() { return true; }

  /// Runs lazyInit() unless it has run, or is running, already.
  void initOnce();
  bool isInitialised() const { return _initialised; }

  /// Null before the component is added and after it is taken off its node; removing the node does not clear it.
  Node* getOwner() const { return _owner; }
  /// True from being added until onDetach().
  bool isAttached() const { return _attached; }
  const std::string& getName() const { return _name; }

  /// A flag for the component's own use: a disabled component is still updated, which is how it wakes itself.
  virtual void setEnabled(bool enabled) { _enabled = enabled; }
  bool isEnabled() const { return _enabled; }

  /// Every tick while the owner ticks.
  virtual void update(float /*dt*/) {}

 protected:
  /// One-time set-up, at the latest just before the first update. Siblings exist by then.
  virtual void lazyInit() {}
  /// The owner has entered or left the running state.
  virtual void onEnter() {}
  virtual void onExit() {}
  /// Once, the moment the component or its node is removed; the object itself lives on to the end of the tick. Stop
  /// listening here, not in the destructor. When a node that was never in the scene is freed, this is its last call.
  virtual void onDetach() {}

 private:
  friend class Node;

  void detach();

  Node* _owner = nullptr;
  std::string _name;
  bool _attached = false;
  bool _enabled = true;
  bool _initialised = false;
};

}  // namespace engine
