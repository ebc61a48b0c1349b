#include <iostream>

#include "game/level/GameLayer.h"
#include "playtest/Simulation.h"
#include "playtest/StageEntry.h"
#include "playtest/Words.h"
#include "solver/GameHeap.h"
#include "solver/Search.h"

namespace {

constexpr const char* kUsage = "usage: solver [--seed N] [--patience TRIES] [--spare-enemies] STAGE";

struct Request {
  std::string stage;
  std::uint32_t seed = 1;
  int patience = 3000;
  bool hunts = true;
};

Request parseRequest(playtest::Words arguments) {
  Request request;
  while (!arguments.empty()) {
    const std::string word = arguments.take();
    if (word == "--seed") {
      request.seed = arguments.takeNumber<std::uint32_t>();
    } else if (word == "--patience") {
      request.patience = arguments.takeNumber<int>();
    } else if (word == "--spare-enemies") {
      request.hunts = false;
    } else {
      request.stage = word;
    }
  }
  if (request.stage.empty()) throw std::runtime_error(kUsage);
  return request;
}

/// Prints the run as a playtest script: the win, or else the one that came nearest.
bool solve(const Request& request) {
  const auto simulation = std::make_unique<playtest::Simulation>(playtest::Options());
  playtest::enterStage(*simulation, request.stage);
  if (!GameLayer::find()) throw std::runtime_error("the stage cannot be built");
  const auto pilot = std::make_unique<solver::Pilot>(*simulation, request.hunts);

  const solver::gameHeap::Use forTheSearch(false);
  const auto result = solver::Search(*pilot, request.seed).run(request.patience);

  std::cout << "stage " << request.stage << '\n' << solver::toScript(result.steps);
  std::cerr << (result.won ? "won" : "stuck at " + result.obstacle) << " (" << result.tries << " tries)\n";
  return result.won;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return solve(parseRequest(playtest::Words({argv + 1, argv + argc}))) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "solver: " << error.what() << '\n';
    return 2;
  }
}
