#pragma once

#include <memory>

namespace engine {

class Node;

/// One run of an action on a node.
struct ActionRun {
  Node& target;
  bool stopped = false;

  /// False once a callback has stopped the action, or paused or removed its node.
  bool canContinue() const;
};

/// Something a node does over time. Make one with the functions of Actions.h and give it to Node::runAction().
class Action {
 public:
  virtual ~Action() = default;

  /// Called before the first advance(), and again for every repetition.
  virtual void start(Node&) {}

  /// Uses up to `time` seconds and leaves in it what was not needed. True when the action has finished.
  virtual bool advance(const ActionRun& run, float& time) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action of a fixed duration, told its progress from 0 to 1.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(float duration) : _duration(duration) {}

  void start(Node& target) final;
  bool advance(const ActionRun& run, float& time) final;

 protected:
  virtual void onStart(Node&) {}
  virtual void update(Node& target, float progress) = 0;

 private:
  float _duration;
  float _elapsed = 0;
};

}  // namespace engine
