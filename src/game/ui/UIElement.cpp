/*
 * Reads one element of a layout, works out where it belongs in the current window and adds its
 * node to a screen. The calls build on each other: load() first, then addParentLayoutGravity() if
 * there is a parent, then applyLayoutGravity(), then applyFollowElement(), and addTo() last. The
 * design position stays as loaded, and the gravities derive the final position from it.
 */
#include "game/ui/UIElement.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/scene/Director.h"
#include "game/core/Utils.h"

namespace {

constexpr float kWideScreenMargins = 100;  // "auto" elements keep clear of a wide screen's rounded corners

// Plain constants, which nothing destroys: a worker that reads the layouts may outlive the program's end.
constexpr std::pair<std::string_view, UILayoutGravity> kLayoutGravities[] = {
    {"left", UILayoutGravity::Left},     {"right", UILayoutGravity::Right},   {"top", UILayoutGravity::Top},
    {"bottom", UILayoutGravity::Bottom}, {"center", UILayoutGravity::Center}, {"auto", UILayoutGravity::Auto},
};

constexpr std::pair<std::string_view, Vec2> kAnchors[] = {{"left", anchor::kLeft},
                                                          {"right", anchor::kRight},
                                                          {"middle", anchor::kMiddle},
                                                          {"bottomLeft", anchor::kBottomLeft}};

/// The value of that name in a table of them, or nothing.
template <typename T, std::size_t N>
const T* findNamed(const std::pair<std::string_view, T> (&table)[N], std::string_view name) {
  // The result points into the table, so the table must outlive its use; an unknown name gives
  // null.
  const auto* entry = std::ranges::find(table, name, [](const auto& named) { return named.first; });
  return entry == std::end(table) ? nullptr : &entry->second;
}

std::vector<UILayoutGravity> readGravities(const ValueMap& json, std::string_view key) {
  std::vector<UILayoutGravity> gravities;
  // "left|top" yields two gravities in that order; words not in the table are dropped.
  for (const std::string& name : Utils::parseString(Utils::getString(json, key), '|')) {
    if (const UILayoutGravity* gravity = findNamed(kLayoutGravities, name)) gravities.push_back(*gravity);
  }
  return gravities;
}

Vec2 readPair(const ValueMap& json, const std::string& key) {
  // at() throws if the key is absent, so callers check for it first.
  const ValueVector& pair = json.at(key).asVector();
  if (pair.size() != 2) {
    throw std::runtime_error(format("configs/scenes.json: \"%s\" of \"%s\" is not a pair of numbers", key.c_str(),
                                    Utils::getString(json, "name").c_str()));
  }
  return {pair[0].asFloat(), pair[1].asFloat()};
}

Vec2 readScale(const ValueMap& json) {
  const auto axis = [&json](std::string_view scaleKey, std::string_view flipKey) {
    // An axis takes its own scale, else the common "scale", else 1. With "scale" 2 and "flipX" set
    // the result is {-2, 2}.
    const float scale = Utils::getFloat(json, scaleKey, Utils::getFloat(json, "scale", 1));
    return Utils::getBool(json, flipKey, false) ? -scale : scale;
  };
  return {axis("scaleX", "flipX"), axis("scaleY", "flipY")};
}

/// Stretches a canvas position over the window.
Vec2 spread(Vec2 design) {
  constexpr Size canvas = UIElement::kCanvas;
  const Size window = engine::winSize();
  const bool wide = engine::Director::get().getView().getResolutionPolicy() == engine::ResolutionPolicy::FixedHeight &&
                    window.width >= canvas.width;
  // Say the canvas is 1000 wide and a wide window 1200: the width used is 1100, with 50 left free
  // on each side, so x 0 lands at 50 and x 500 at 600. In a window of 1050 the width stays at the
  // canvas's 1000, leaving 25 on each side.
  const float width = wide ? std::max(canvas.width, window.width - kWideScreenMargins) : window.width;
  return {design.x * width / canvas.width + (window.width - width) / 2, design.y * window.height / canvas.height};
}

}  // namespace

// Every case starts from the design position, so gravities don't add up: the last one to set an
// axis wins. Left and Right touch only x, Top and Bottom only y, Center and Auto both. In a window
// 200 wider than the canvas, Right shifts x by 200 and Center by 100.
void UIElement::applyLayoutGravity(Vec2 designPosition, Vec2& position, UILayoutGravity gravity) {
  const Vec2 extra = engine::winSize().toVec2() - kCanvas.toVec2();
  switch (gravity) {
    case UILayoutGravity::Left:
      position.x = designPosition.x;
      break;
    case UILayoutGravity::Right:
      position.x = designPosition.x + extra.x;
      break;
    case UILayoutGravity::Top:
      position.y = designPosition.y + extra.y;
      break;
    case UILayoutGravity::Bottom:
      position.y = designPosition.y;
      break;
    case UILayoutGravity::Center:
      position = designPosition + extra / 2;
      break;
    case UILayoutGravity::Auto:
      position = spread(designPosition);
      break;
  }
}

void UIElement::load(const ValueMap& json) {
  _name = Utils::getString(json, "name");
  _parentName = Utils::getString(json, "parentName");
  _followName = Utils::getString(json, "followNode");
  if (json.contains("pos")) {
    const Vec2 fromTopLeft = readPair(json, "pos");
    // Layouts measure y downwards from the top, nodes upwards from the bottom: on a canvas 600
    // high, 100 becomes 500.
    _designPosition = {fromTopLeft.x, kCanvas.height - fromTopLeft.y};
    _anchor = anchor::kTopLeft;
  } else {
    // Without "pos" the element sits at the middle of the window, not of the canvas.
    _designPosition = engine::winSize().center();
    _anchor = anchor::kMiddle;
  }
  // A known anchor name overrides the default of either branch; an absent or unknown one leaves
  // it.
  if (const Vec2* named = findNamed(kAnchors, Utils::getString(json, "anchor"))) _anchor = *named;
  if (json.contains("size")) {
    const Vec2 size = readPair(json, "size");
    _size = {size.x, size.y};
  }
  _layoutGravities = readGravities(json, "layoutGravity");
  _childGravities = readGravities(json, "gravity");
  _zOrder = Utils::getInt(json, "zorder", 0);
  _scale = readScale(json);
  _color = Utils::stringToColor(Utils::getString(json, "color"));
}

// The parent's gravities for its children go behind the element's own and so win where both set
// the same axis. This has no effect on a position already computed.
void UIElement::addParentLayoutGravity(const UIElement& parent) {
  _layoutGravities.insert(_layoutGravities.end(), parent._childGravities.begin(), parent._childGravities.end());
}

void UIElement::applyLayoutGravity() {
  // Starting afresh makes a repeated call harmless; with no gravities the design position is
  // final.
  _position = _designPosition;
  for (const UILayoutGravity gravity : _layoutGravities) applyLayoutGravity(_designPosition, _position, gravity);
}

void UIElement::applyFollowElement(const UIElement& followed) {
  // Keeps the designed distance and replaces what the element's own gravities gave: if the
  // followed one moved from x 100 to 180, an element designed at 130 lands at 210. The followed
  // element's position must be final by now.
  _position = _designPosition - followed._designPosition + followed._position;
}

void UIElement::addTo(Node& screen) const {
  Node* node = getNode();
  node->setAnchorPoint(_anchor);
  // A parent stands for the top left corner of the canvas.
  node->setPosition(_parentName.empty() ? _position : _position - Vec2{0, kCanvas.height});
  node->setScale(_scale);
  node->setColor(_color);
  // The node is added under its name, by which later elements find it as their parent.
  findOrAddParent(screen)->addChild(node, _zOrder, _name);
}

Node* UIElement::findOrAddParent(Node& screen) const {
  if (_parentName.empty()) return &screen;
  if (Node* parent = screen.findDescendant(_parentName)) return parent;
  // A parent that no node represents yet becomes an empty holder at the canvas's top left. It is
  // made once, since the next element with this parent name finds it, and it takes its z-order
  // from the element that came first.
  Node* parent = create<Node>();
  parent->setPosition({0, kCanvas.height});
  screen.addChild(parent, _zOrder, _parentName);
  return parent;
}
