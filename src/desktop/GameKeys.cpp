#include "desktop/GameKeys.h"

#include "engine/scene/Director.h"

std::optional<GameKey> findGameKey(std::string_view name) {
  return name == "back" ? std::optional(GameKey::Back) : std::nullopt;
}

void GameKeys::setHeld(GameKey key, bool held) {
  const bool changed = held ? _held.insert(key).second : _held.erase(key) > 0;
  if (changed && key == GameKey::Back) engine::Director::get().getInput().postKey(engine::Key::Back, held);
}
