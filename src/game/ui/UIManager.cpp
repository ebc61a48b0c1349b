/*
 * Reads the layout file into lists of elements once, then builds a screen from its list whenever
 * one is asked for by name. While reading a screen it creates the elements, hands gravities from
 * parents to children, applies them, and last of all moves the followers. Building changes nothing
 * in the lists, so one screen can be built many times.
 */
#include "game/ui/UIManager.h"

#include <algorithm>

#include "game/core/JSONParser.h"
#include "game/ui/UIEButton.h"
#include "game/ui/UIEImage.h"
#include "game/ui/UIEText.h"

namespace {

enum class ElementType { Image, Button, Text };

const SingletonInstance<UIManager> instance;

/// Null for an unknown type.
std::unique_ptr<UIElement> newElement(ElementType type) {
  switch (type) {
    case ElementType::Image:
      return std::make_unique<UIEImage>();
    case ElementType::Button:
      return std::make_unique<UIEButton>();
    case ElementType::Text:
      return std::make_unique<UIEText>();
  }
  return nullptr;
}

// Compares each element with each other by name, so a parent may stand before or after its
// children in the list.
void handDownGravities(const UIScene& scene) {
  for (const auto& parent : scene.elements) {
    for (const auto& element : scene.elements) {
      if (element->getParentName() == parent->getName()) element->addParentLayoutGravity(*parent);
    }
  }
}

void follow(UIElement& element, const UIScene& scene) {
  if (element.getFollowName().empty()) return;
  const auto followed = std::ranges::find(scene.elements, element.getFollowName(), &UIElement::getName);
  // An element follows only one with the same parent name; otherwise it stays where its gravities
  // put it.
  if (followed == scene.elements.end() || (*followed)->getParentName() != element.getParentName()) return;
  element.applyFollowElement(**followed);
}

UIScene readScene(const Value& json) {
  UIScene scene{json.at("name").asString(), {}};
  for (const Value& entry : json["elements"].asVector()) {
    std::unique_ptr<UIElement> element = newElement(static_cast<ElementType>(entry["type"].asInt()));
    // An entry of an unknown type is left out, and the rest of the screen still loads.
    if (!element) continue;
    element->load(entry.asMap());
    scene.elements.push_back(std::move(element));
  }
  handDownGravities(scene);
  for (const auto& element : scene.elements) element->applyLayoutGravity();
  // This needs its own pass: the followed element may stand later in the list, and its gravities
  // must be applied first.
  for (const auto& element : scene.elements) follow(*element, scene);
  return scene;
}

}  // namespace

void UIManager::load() {
  if (!_scenes.empty()) return;
  const Value layouts = JSONParser::valueFromFile("configs/scenes.json");
  for (const Value& json : layouts.asVector()) _scenes.push_back(readScene(json));
}

void UIManager::loadScene(std::string_view name, Node* node) const {
  const auto scene = std::ranges::find(_scenes, name, &UIScene::name);
  if (!node || scene == _scenes.end()) return;
  for (const auto& element : scene->elements) element->addTo(*node);
}
