/*
 * Reads the command line, enters the named stage in a simulation, searches it for a win and prints
 * the steps found as a script. The script goes to standard output and the verdict to standard
 * error, so the output can be redirected without the verdict mixed in. Errors travel as exceptions
 * up to `main`, which turns them into an exit status.
 */
#include <iostream>

#include "engine/app/Host.h"
#include "game/level/GameLayer.h"
#include "playtest/Options.h"
#include "playtest/Simulation.h"
#include "playtest/StageEntry.h"
#include "playtest/Words.h"
#include "solver/GameHeap.h"
#include "solver/Search.h"

namespace {

constexpr const char* kUsage =
    "usage: solver [--size WxH] [--seed N] [--search-seed N] [--patience TRIES] [--spare-enemies] STAGE";

struct Request {
  std::string stage;
  playtest::Options game;  ///< the window and the game's seed, as playtest takes them
  std::uint32_t searchSeed = 1;
  int patience = 3000;
  bool hunts = true;
};

engine::Size readSize(const std::string& text) {
  if (const auto size = engine::parseWindowSize(text)) return *size;
  throw std::runtime_error("not a window size: " + text);
}

Request parseRequest(playtest::Words arguments) {
  Request request;
  while (!arguments.empty()) {
    const std::string word = arguments.take();
    if (word == "--size") {
      request.game.size = readSize(arguments.take());
    } else if (word == "--seed") {
      request.game.seed = arguments.takeNumber<std::uint32_t>();
    } else if (word == "--search-seed") {
      request.searchSeed = arguments.takeNumber<std::uint32_t>();
    } else if (word == "--patience") {
      request.patience = arguments.takeNumber<int>();
    } else if (word == "--spare-enemies") {
      request.hunts = false;
    } else if (word.starts_with("--") || !request.stage.empty()) {
      // An unknown option and a second stage name both end here; a word with a single dash, such
      // as "-x", counts as a stage name.
      throw std::runtime_error(kUsage);
    } else {
      request.stage = word;
    }
  }
  if (request.stage.empty()) throw std::runtime_error(kUsage);
  return request;
}

/// Prints the run as a playtest script: the win, or else the one that came nearest.
bool solve(const Request& request) {
  const auto simulation = std::make_unique<playtest::Simulation>(request.game);
  playtest::enterStage(*simulation, request.stage);
  if (!GameLayer::find()) throw std::runtime_error("the stage cannot be built");
  const auto pilot = std::make_unique<solver::Pilot>(*simulation, request.hunts);

  // Comes after the simulation and pilot are built and before the search starts. It lasts until
  // the return, so it also covers the printing below, and ends before those two are destroyed.
  const solver::gameHeap::Use forTheSearch(false);
  const auto result = solver::Search(*pilot, request.searchSeed).run(request.patience);

  // The setup of the run, for whoever plays it back: playtest takes these as its arguments.
  const auto [width, height] = request.game.size;
  std::cout << "# options: --size " << static_cast<int>(width) << 'x' << static_cast<int>(height) << " --seed "
            << request.game.seed << '\n';
  std::cout << "stage " << request.stage << '\n' << solver::toScript(result.steps);
  std::cerr << (result.won ? "won" : "stuck at " + result.obstacle) << " (" << result.tries << " tries)\n";
  return result.won;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Exits with 0 for a win and 1 for a run that got stuck; 2 is kept for errors, wrong usage
    // among them.
    return solve(parseRequest(playtest::Words({argv + 1, argv + argc}))) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "solver: " << error.what() << '\n';
    return 2;
  }
}
