#pragma once

#include <string>

/// The consumable items, by their "type" in "configs/items.json".
enum class GameItemType { None = -1, Star, Mushroom, Life, CheckPoint };

/// How many the player has of one kind of item.
struct GameItem {
  std::string name;  ///< its key in the data and in the save, and its sprite frame
  GameItemType type = GameItemType::None;
  int count = 0;
};
