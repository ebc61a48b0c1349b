#pragma once

#include <thread>

#include "engine/files/Files.h"
#include "game/core/JSONParser.h"
#include "game/core/Utils.h"
#include "support/GameTest.h"

/// A GameTest that can play the services' servers.
class ServicesTest : public GameTest {
 protected:
  static void writeDataFile(const std::string& name, std::string_view text) {
    engine::files::writeAtomically(engine::files::getWritablePath() + name, text);
  }

  /// The parameters of every logged entry of that name.
  static ValueVector logged(const std::string& name) {
    ValueVector entries;
    const auto log = engine::files::read(engine::files::getWritablePath() + "analytics.jsonl");
    for (const std::string& line : Utils::parseString(log.value_or(""), '\n')) {
      const Value entry = JSONParser::valueFromString(line);
      if (entry.at("name").asString() == name) entries.push_back(entry["parameters"]);
    }
    return entries;
  }

  /// As runUntil(), leaving real threads the time to answer.
  static bool waitUntil(const std::function<bool()>& condition) {
    constexpr int kPatience = 30'000;
    return runUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return condition();
        },
        kPatience);
  }
};
