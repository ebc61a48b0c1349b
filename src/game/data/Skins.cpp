/*
 * Reads the outfits from the configuration and keeps the player's choice and purchases in the
 * save. The save holds only indices into the configured list, so changing the order of that list
 * changes what an old save means.
 */
#include "game/data/Skins.h"

#include "game/core/JSONParser.h"
#include "game/data/SaveManager.h"

std::vector<Skin> Skins::getAll() {
  std::vector<Skin> skins;
  for (const Value& record : JSONParser::getValueFromFile("configs/character.json", "skins").asVector()) {
    skins.push_back({record.at("name").asString(), record["gem"].asInt()});
  }
  return skins;
}

bool Skins::isOwned(int index) { return SaveManager::_singleton->getIntSet(SaveKey::OwnedSkins).contains(index); }

int Skins::getSelected() {
  const int saved = SaveManager::_singleton->getInt(SaveKey::SelectedSkin);
  // The saved index is checked on each read, as the list may be shorter than it was. With three
  // skins, a saved 3 gives 0.
  return saved >= 0 && saved < std::ssize(getAll()) ? saved : 0;
}

void Skins::select(int index) {
  // Choosing the skin already in use writes nothing to the save.
  if (index != getSelected()) SaveManager::_singleton->setInt(SaveKey::SelectedSkin, index);
}
