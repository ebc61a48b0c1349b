#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/ui/UIElement.h"

/// The layout of one screen, its elements in the order in which they are built.
struct UIScene {
  std::string name;
  std::vector<std::unique_ptr<UIElement>> elements;
};

/// Builds screens from the layouts of "configs/scenes.json".
class UIManager : public Singleton<UIManager> {
 public:
  /// Reads the layouts and fits them to the window, unless that is done. Any thread.
  void load();
  void unload() { _scenes.clear(); }

  /// Builds the named layout, if there is one, into the node.
  void loadScene(std::string_view name, Node* node) const;

 private:
  std::vector<UIScene> _scenes;
};
