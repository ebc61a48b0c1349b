/*
 * Carries out script lines by looking up the first word in a table of handlers. A handler takes
 * its arguments off the front of the remaining words, then acts on the simulation or posts input
 * to the engine. Those that wait for something let frames run until it holds or a limit is
 * reached. A malformed line and an unmet expectation are thrown as different kinds of Failure.
 */
#include "playtest/Commands.h"

#include <iostream>
#include <map>

#include "engine/app/Offscreen.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Reach.h"
#include "engine/widgets/Widget.h"
#include "playtest/Monkey.h"
#include "playtest/Simulation.h"
#include "playtest/StageEntry.h"
#include "playtest/State.h"
#include "playtest/ValueText.h"
#include "playtest/Words.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kDefaultPatience = 3600;  // frames
constexpr int kArrivalPatience = 30;    // frames; popups grow into view in 0.2 s

int takeFrames(Words& words) {
  const int frames = words.takeNumber<int>();
  if (frames < 0) throw badScript("a number of frames cannot be negative");
  return frames;
}

// Inside braces the values are evaluated from left to right, so x is taken before y. The arguments
// of an ordinary call would not promise that.
Vec2 takePoint(Words& words) { return {words.takeNumber<float>(), words.takeNumber<float>()}; }

// The state is read afresh for each test, and once more for the message, which thus shows the
// value after the last frame.
void await(Simulation& simulation, const std::string& key, const std::string& expected, int frames) {
  if (simulation.runUntil([&] { return matches(readState(simulation, key), expected); }, frames)) return;
  throw unmet(key + " is " + toJson(readState(simulation, key)));
}

void until(Simulation& simulation, Words& words) {
  const std::string key = words.take();
  const std::string expected = words.take();
  // The third word is optional: "until KEY VALUE 60" gives up after 60 frames, and without the 60
  // after 3600.
  await(simulation, key, expected, words.empty() ? kDefaultPatience : takeFrames(words));
}

// An until with no frames to spare: the state has to match already. The key is taken in a
// statement of its own because the order in which arguments are evaluated is not fixed.
void expect(Simulation& simulation, Words& words) {
  const std::string key = words.take();
  await(simulation, key, words.take(), 0);
}

const Widget* findReachable(const std::string& name) {
  for (const Widget* widget : getReachableWidgets()) {
    if (widget->getName() == name) return widget;
  }
  return nullptr;
}

// Whether something the widget stands on is still moving or growing, as a popup does when it opens.
bool isArriving(const Node& widget) {
  // Begins at the parent, so a button with an endless action of its own does not count as
  // arriving.
  for (const Node* node = widget.getParent(); node; node = node->getParent()) {
    if (node->hasAction()) return true;
  }
  return false;
}

// A player taps a button once its popup has come into view, or once it has waited a little for that.
Vec2 findButton(Simulation& simulation, const std::string& name) {
  const auto isSettled = [&] {
    const Widget* widget = findReachable(name);
    return widget && !isArriving(*widget);
  };
  // The result is ignored on purpose: if something still moves after the wait, the tap goes ahead.
  // The widget is looked up again because frames have run since, and only its absence is a
  // failure.
  simulation.runUntil(isSettled, kArrivalPatience);
  if (const Widget* widget = findReachable(name)) return findTapPoint(*widget).value();
  throw unmet("no tap can reach " + name);
}

void tap(Simulation& simulation, Words& words) {
  // One word is the name of a button, as in "tap playButton", and may let some frames pass first.
  // Otherwise the words are a point, as in "tap 640 360".
  simulation.tap(words.size() == 1 ? findButton(simulation, words.take()) : takePoint(words));
}

void touch(Simulation&, Words& words) {
  static const std::map<std::string, TouchPhase> kPhases{
      {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
  // The words come as finger, phase, point: "touch 1 down 100 200". Lifting a finger needs a point
  // as well.
  const int id = words.takeNumber<int>();
  const auto phase = kPhases.find(words.take());
  if (phase == kPhases.end()) throw badScript("a finger goes down, move or up");
  Director::get().getInput().postTouch(id, phase->second, takePoint(words));
}

// A pressed key stays held over the following commands until a release names it.
void setKey(Simulation& simulation, const std::string& name, bool held) {
  const std::optional<GameKey> key = findGameKey(name);
  if (!key) throw badScript("there is no key " + name);
  simulation.getKeys().setHeld(*key, held);
}

void shot(Simulation&, Words& words) {
  const std::string file = words.takeRest();
  // Draws the scene before the pixels are read, so that the picture shows the state the last
  // command left.
  Offscreen::get().renderScene();
  if (!Offscreen::get().readPixels().savePng(file)) throw badScript("cannot write " + file);
}

// The flush in endl matters here: a program that drives the script through a pipe gets its answer
// at once.
void print(const Value& value) { std::cout << toJson(value) << std::endl; }

// A new command needs only a row here. Lambdas adapt the calls whose arguments differ from the
// common signature; they capture nothing, or they would not convert to function pointers.
const std::map<std::string, void (*)(Simulation&, Words&)> kCommands{
    {"wait", [](Simulation& simulation, Words& words) { simulation.run(takeFrames(words)); }},
    {"until", until},
    {"expect", expect},
    {"tap", tap},
    {"touch", touch},
    {"press", [](Simulation& simulation, Words& words) { setKey(simulation, words.take(), true); }},
    {"release", [](Simulation& simulation, Words& words) { setKey(simulation, words.take(), false); }},
    {"type", [](Simulation&, Words& words) { Director::get().getInput().postText(words.takeRest()); }},
    {"background", [](Simulation& simulation, Words&) { simulation.getHost().setInBackground(true); }},
    {"foreground", [](Simulation& simulation, Words&) { simulation.getHost().setInBackground(false); }},
    {"blur", [](Simulation& simulation, Words&) { simulation.setFocused(false); }},
    {"focus", [](Simulation& simulation, Words&) { simulation.setFocused(true); }},
    {"stage", [](Simulation& simulation, Words& words) { enterStage(simulation, words.take()); }},
    {"monkey", [](Simulation& simulation, Words& words) { Monkey(simulation).play(takeFrames(words)); }},
    {"shot", shot},
    {"state", [](Simulation& simulation, Words&) { print(readState(simulation)); }},
    {"stats", [](Simulation& simulation, Words&) { print(simulation.getStatistics().take()); }},
};

}  // namespace

void runCommand(Simulation& simulation, const std::string& line) {
  Words words = Words::split(line);
  if (words.empty()) return;
  const auto command = kCommands.find(words.take());
  if (command == kCommands.end()) throw badScript("there is no such command");
  command->second(simulation, words);
  // Only the handler knows how many words it needs, so this comes after it has run: "wait 5 6"
  // waits five frames and then fails.
  if (!words.empty()) throw badScript("too many arguments");
}

}  // namespace playtest
