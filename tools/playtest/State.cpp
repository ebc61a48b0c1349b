#include "playtest/State.h"

#include <map>

#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Reach.h"
#include "engine/widgets/Widget.h"
#include "playtest/Failure.h"
#include "playtest/Simulation.h"

namespace playtest {
namespace {

using namespace engine;

Value listButtons(const Simulation&) {
  ValueVector names;
  for (const Widget* widget : getReachableWidgets()) {
    if (!widget->getName().empty()) names.emplace_back(widget->getName());
  }
  return names;
}

Value listMissing(const Simulation&) {
  const std::vector<std::string> names = diagnostics::getMissing();
  return ValueVector(names.begin(), names.end());
}

// Each is read on its own, so that waiting on one key does not pay for the others in every frame.
const std::map<std::string, std::function<Value(const Simulation&)>> kKeys{
    {"frame", [](const Simulation& simulation) { return simulation.getFrame(); }},
    {"ended", [](const Simulation&) { return Director::get().hasEnded(); }},
    {"buttons", listButtons},
    {"missing", listMissing},
};

}  // namespace

Value readState(const Simulation& simulation, const std::string& key) {
  const auto found = kKeys.find(key);
  if (found == kKeys.end()) throw badScript("the state has no key " + key);
  return found->second(simulation);
}

ValueMap readState(const Simulation& simulation) {
  ValueMap state;
  for (const auto& [key, read] : kKeys) {
    if (Value value = read(simulation); !value.isNull()) state[key] = std::move(value);
  }
  return state;
}

}  // namespace playtest
