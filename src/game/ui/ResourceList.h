#pragma once

#include <string>
#include <vector>

#include "game/core/Prelude.h"

/// A skeleton to preload, and the atlas it is drawn from.
struct SpineConfig {
  std::string skeleton;
  std::string atlas;
};

/// The files that one part of the game needs. What does not exist is left out. Any thread.
struct ResourceList {
  std::vector<std::string> images;
  std::vector<std::string> plists;
  std::vector<std::string> sounds;
  std::vector<SpineConfig> spines;

  /// Adds a section of "configs/resources.json". `atlases` lists the skeletons of each shared atlas.
  void addSection(const Value& section, const Value& atlases);
  /// Both take names without an extension.
  void addImage(const std::string& name);
  void addSheet(const std::string& name);
};
