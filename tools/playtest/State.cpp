/*
 * Answers questions about the running game as Values, by name. A table maps each key to a small
 * reader; one readState looks up a single key and the other runs the whole table. Readers give a
 * null Value when their subject is not there, such as a stage key outside a stage or the item
 * counts before start-up is over, and the full state leaves these out.
 */
#include "playtest/State.h"

#include <map>

#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Reach.h"
#include "engine/widgets/Widget.h"
#include "game/data/InventoryManager.h"
#include "game/data/Milestones.h"
#include "game/data/SaveManager.h"
#include "game/level/GameLayer.h"
#include "game/level/StageMap.h"
#include "game/player/PlayerConfig.h"
#include "game/player/PlayerState.h"
#include "game/stages/StageManager.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/LayerManager.h"
#include "playtest/Failure.h"
#include "playtest/Simulation.h"
#include "playtest/StageEntry.h"

namespace playtest {
namespace {

using namespace engine;

Value listButtons(const Simulation&) {
  ValueVector names;
  for (const Widget* widget : getReachableWidgets()) {
    // Widgets without a name are passed over, as a script would have nothing to call them by.
    if (!widget->getName().empty()) names.emplace_back(widget->getName());
  }
  return names;
}

Value listMissing(const Simulation&) {
  const std::vector<std::string> names = diagnostics::getMissing();
  return ValueVector(names.begin(), names.end());
}

// A null layer gives an empty string, so callers can pass on the top layer without checking it
// first.
Value nameOf(const BaseLayer* layer) { return layer ? layer->getSceneName() : ""; }

Value listLayers(const Simulation&) {
  ValueVector names;
  for (const BaseLayer* layer : layers().getLayers()) names.push_back(nameOf(layer));
  return names;
}

const BaseLayer* getScreen() {
  const auto* shell = dynamic_cast<const CommonLayer*>(layers().getTopLayer());
  // A CommonLayer is looked through to the screen inside it. With another layer on top, or a
  // CommonLayer without a screen, this is the top layer itself, so the keys top and screen then
  // read the same.
  return shell && shell->getScreen() ? shell->getScreen() : layers().getTopLayer();
}

// Until then the save belongs to the worker.
Value readSave(SaveKey key) { return isStartedUp() ? SaveManager::_singleton->getInt(key) : Value(); }

Value countItems(const Simulation&) {
  if (!isStartedUp()) return {};
  ValueVector counts;
  // This order is the order of the counts in the list, so a script that compares the whole list
  // depends on it: 3,0,5,1 means 3 stars, no mushrooms, 5 lives and 1 checkpoint.
  for (const auto type : {GameItemType::Star, GameItemType::Mushroom, GameItemType::Life, GameItemType::CheckPoint}) {
    counts.emplace_back(InventoryManager::_singleton->getGameItemByType(type).count);
  }
  return counts;
}

using Stage = const GameLayer&;

std::function<Value(const Simulation&)> inStage(std::function<Value(Stage)> read) {
  return [read = std::move(read)](const Simulation&) {
    // The stage is looked up at each read and not kept, so a key goes back to null once there is
    // no stage, and the readers need no check of their own.
    const GameLayer* stage = GameLayer::find();
    return stage ? read(*stage) : Value();
  };
}

Value describeResult(Stage stage) {
  if (stage.getResult() == GameLayer::Result::Playing) return "playing";
  return stage.getResult() == GameLayer::Result::Won ? "won" : "lost";
}

Value describeStars(Stage stage) {
  std::string stars;
  // One digit for each star in stored order, 1 once it has been earned: with only the first and
  // last of three earned, the text is 101.
  for (const int star : StageManager::_singleton->getStageData(stage.getZone(), stage.getStage()).stars) {
    stars += star == StageData::kNotEarned ? '0' : '1';
  }
  return stars;
}

// Each is read on its own, so that waiting on one key does not pay for the others in every frame.
const std::map<std::string, std::function<Value(const Simulation&)>> kKeys{
    {"frame", [](const Simulation& simulation) { return simulation.getFrame(); }},
    {"ended", [](const Simulation&) { return Director::get().hasEnded(); }},
    {"buttons", listButtons},
    {"missing", listMissing},
    {"layers", listLayers},
    {"top", [](const Simulation&) { return nameOf(layers().getTopLayer()); }},
    {"screen", [](const Simulation&) { return nameOf(getScreen()); }},
    {"ready", [](const Simulation&) { return isStartedUp(); }},
    {"gold", [](const Simulation&) { return readSave(SaveKey::Gold); }},
    {"gems", [](const Simulation&) { return readSave(SaveKey::Gem); }},
    {"items", countItems},
    {"tutorial", [](const Simulation&) { return Milestones::getTutorialLevel(); }},
    {"stage", inStage([](Stage stage) { return format("%d-%d", stage.getZone() + 1, stage.getStage() + 1); })},
    {"result", inStage(describeResult)},
    {"hero_x", inStage([](Stage stage) { return stage.getMap()->getPlayer()->getPosition().x; })},
    {"hero_y", inStage([](Stage stage) { return stage.getMap()->getPlayer()->getPosition().y; })},
    {"hero_form", inStage([](Stage stage) { return static_cast<int>(stage.getPlayerState()->getForm()); })},
    {"hero_state", inStage([](Stage stage) { return static_cast<int>(stage.getPlayerState()->getState()); })},
    {"hero_skin",
     inStage([](Stage stage) { return stage.getMap()->getPlayer()->getComponent<PlayerConfig>()->characterId; })},
    {"lives", inStage(&GameLayer::getLives)},
    {"deaths", inStage([](Stage stage) { return stage.getTally().deaths; })},
    {"score", inStage([](Stage stage) { return stage.getTally().score; })},
    {"time_left", inStage(&GameLayer::getTimeLeft)},
    {"enemies_left", inStage(&GameLayer::getEnemiesLeft)},
    {"stars", inStage(describeStars)},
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
    // Only null is dropped; false and 0 are answers and stay.
    if (Value value = read(simulation); !value.isNull()) state[key] = std::move(value);
  }
  return state;
}

}  // namespace playtest
