#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "game/core/Prelude.h"

namespace engine {
class Button;
}

/// Numbered views of which one is shown, each with a button that stays pressed while its view is.
class Tabs {
 public:
  void add(std::size_t number, engine::Button* button, Node* view);
  /// Throws std::out_of_range for a number that was not added.
  void select(std::size_t number) const;

 private:
  struct Tab {
    engine::Button* button;
    Node* view;
    std::string unlitPicture;
  };

  std::map<std::size_t, Tab> _tabs;
};
