#include "engine/scene/Scheduler.h"

#include "engine/scene/Agenda.h"
#include "engine/scene/Node.h"

namespace engine {

void Scheduler::add(Node& node) {
  if (node._schedulerSlot != Node::kUnscheduled) return;
  node._schedulerSlot = static_cast<int>(_nodes.size());
  _nodes.push_back(&node);
}

void Scheduler::remove(Node& node) {
  if (node._schedulerSlot == Node::kUnscheduled) return;
  _nodes[std::exchange(node._schedulerSlot, Node::kUnscheduled)] = nullptr;
  _hasGaps = true;
}

// A ticking node is in the scene, and one that is removed lives to the end of the tick, so no reference is needed.
template <typename Visit>
void Scheduler::forEachTicking(Visit visit) {
  for (std::size_t i = 0; i < _nodes.size(); ++i) {  // visits add nodes
    if (Node* node = _nodes[i]; node && node->isTicking()) visit(*node);
  }
}

void Scheduler::run(float dt) {
  closeGaps();
  forEachTicking([dt](Node& node) {
    if (node._agenda) node._agenda->runActions(dt);
  });
  forEachTicking([dt](Node& node) { node.runUpdates(dt); });
  forEachTicking([dt](Node& node) {
    if (node._agenda) node._agenda->runTimers(node, dt);
  });
}

void Scheduler::closeGaps() {
  if (!std::exchange(_hasGaps, false)) return;
  std::erase(_nodes, nullptr);
  for (int slot = 0; Node * node : _nodes) node->_schedulerSlot = slot++;
}

}  // namespace engine
