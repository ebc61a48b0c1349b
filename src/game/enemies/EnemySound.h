#pragma once

#include <map>
#include <string>

#include "game/components/SoundTargetComponent.h"

/// An enemy's sounds by short key, so that a kind can give its base's actions a voice of its own.
class EnemySound : public SoundTargetComponent {
 public:
  /// An empty file silences the key.
  void setSoundEffect(const std::string& key, std::string file) { _files[key] = std::move(file); }
  /// False when the key has no file.
  bool play(const std::string& key, bool loop = false);

 private:
  std::map<std::string, std::string> _files;
};
