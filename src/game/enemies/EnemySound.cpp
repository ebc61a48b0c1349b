#include "game/enemies/EnemySound.h"

bool EnemySound::play(const std::string& key, bool loop) {
  const auto file = _files.find(key);
  if (file == _files.end() || file->second.empty()) return false;
  playSound(file->second, loop);
  return true;
}
