#pragma once

#include "engine/widgets/Button.h"

/// A slot of the inventory's storage grid: an item's picture and how many there are.
class UIButtonItem : public engine::Button {
 public:
  UIButtonItem();

  void setItemImage(const std::string& picture);
  void setItemQuantity(int count);
};
