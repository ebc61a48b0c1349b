#pragma once

#include <string>
#include <vector>

/// One of the hero's outfits, as "configs/character.json" lists them.
struct Skin {
  std::string name;  ///< with "_name" and "_desc", the keys of its texts
  int price = 0;     ///< in gems
};

/// The outfits and which of them the player owns and wears. Indices count from 0.
class Skins {
 public:
  /// Throws when the file lacks "skins", or a skin its "name".
  static std::vector<Skin> getAll();
  static bool isOwned(int index);
  /// The first skin when the save names one that does not exist.
  static int getSelected();
  static void select(int index);
};
