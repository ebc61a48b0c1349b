#pragma once

#include <vector>

namespace engine {

class Node;

/// Gives time to the nodes that have actions, updates or timers, in the order in which they first had any.
class Scheduler {
 public:
  /// Adding twice, or removing a node that is not there, does nothing. Both are safe during run().
  void add(Node& node);
  void remove(Node& node);

  /// All actions, then all updates, then all timers.
  void run(float dt);

 private:
  template <typename Visit>
  void forEachTicking(Visit visit);
  void closeGaps();

  std::vector<Node*> _nodes;  // a removed node leaves a null until the next run
  bool _hasGaps = false;
};

}  // namespace engine
