#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"

/// What the command line asks for.
struct Options {
  /// Throws std::invalid_argument with the text to show.
  static Options parse(std::span<char*> arguments);

  std::vector<std::string> names;
  std::string output = "contact_sheet.png";
  std::string assets = FENDREL_ASSETS;
  std::string skin;
  std::string atlas;
  engine::Color background = engine::Color::fromRgb(0xa9cfe0);
  float scale = 1;
  int frames = 8;
  bool boxes = false;
  bool cast = false;
};
