#pragma once

#include <string>
#include <vector>

#include "game/core/Prelude.h"

/// How a position on the 1280 x 720 canvas moves with the window's real size.
enum class UILayoutGravity { Left = 1, Right, Top, Bottom, Center, Auto };

/// One entry of a layout in "configs/scenes.json": what it looks like and where it goes.
class UIElement {
 public:
  static constexpr Size kCanvas{1280, 720};

  virtual ~UIElement() = default;

  /// Writes the axes of `position` that the gravity rules.
  static void applyLayoutGravity(Vec2 designPosition, Vec2& position, UILayoutGravity gravity);

  virtual void load(const ValueMap& json);
  void addParentLayoutGravity(const UIElement& parent);
  void applyLayoutGravity();
  /// Moves this element as far as the window has moved the other.
  void applyFollowElement(const UIElement& followed);

  /// Builds the element's node and adds it to the screen, or to its parent there.
  void addTo(Node& screen) const;

  const std::string& getName() const { return _name; }
  const std::string& getParentName() const { return _parentName; }
  const std::string& getFollowName() const { return _followName; }

 protected:
  static constexpr int kDefaultTextSize = 25;

  virtual Node* getNode() const = 0;

  Vec2 getAnchor() const { return _anchor; }
  Size getSize() const { return _size; }
  bool hasSize() const { return _size.width > 0 || _size.height > 0; }

 private:
  Node* findOrAddParent(Node& screen) const;

  std::string _name;
  std::string _parentName;
  std::string _followName;
  Vec2 _position;
  Vec2 _designPosition;
  Vec2 _anchor;
  Vec2 _scale{1, 1};  // negative where flipped
  Size _size;
  Color _color;
  int _zOrder = 0;
  std::vector<UILayoutGravity> _layoutGravities;
  std::vector<UILayoutGravity> _childGravities;
};
