#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace playtest {

class Words;

/// How a run is set up.
struct Options {
  std::string dataFolder;    ///< empty for a fresh temporary one
  std::string assetsFolder;  ///< laid over the shipped assets
  engine::Size size{1280, 720};
  std::uint32_t seed = 1;
  std::chrono::year_month_day date = std::chrono::year(2025) / 3 / 10;
  std::string language = "en";  ///< the device's
  bool draws = false;           ///< every frame, not only for pictures
  bool threads = false;         ///< real workers in real time, which does not repeat exactly
  std::string script;
};

/// From the program's arguments. Throws a Failure when they are wrong.
Options parseOptions(Words arguments);

}  // namespace playtest
