/*
 * Keeps a status for each slot and moves it from Idle through Loading, Loaded and Showing back to
 * Idle, passing loads and shows on to the Java bridge. A failed load puts the slot back to Idle,
 * from where it can be asked for again. Until init has sized the list, getStatus gives None for
 * every index and the other calls change nothing.
 */
#include "game/services/AdSlots.h"

#include "BuildSettings.h"
#include "sdk/java/Java.h"

namespace pelmora::admob {

using AdLoad = Analytics::AdLoad;

void callBridge(const std::string& method, const engine::ValueVector& arguments) {
  sdk::java::callStatic(build::kAdBridgeClass, method, arguments);
}

void AdSlots::init(std::span<const char* const> unitIds) {
  _statuses.assign(unitIds.size(), AdStatus::Idle);
  // With the kind "Rewarded" this calls initRewardeds. The ids travel as one list argument, in
  // slot order.
  callBridge("init" + _kind + 's', {engine::Value(engine::ValueVector(unitIds.begin(), unitIds.end()))});
  Analytics::Event::loadAd(_type, AdLoad::Initialised);
}

AdStatus AdSlots::getStatus(int index) const {
  return index >= 0 && index < std::ssize(_statuses) ? _statuses[index] : AdStatus::None;
}

bool AdSlots::load(int index) {
  if (getStatus(index) != AdStatus::Idle) return false;
  // The status changes before the bridge is called, so another load of this slot is refused until
  // an answer comes.
  _statuses[index] = AdStatus::Loading;
  callBridge("load" + _kind, {index});
  Analytics::Event::loadAd(_type, AdLoad::Requested);
  return true;
}

bool AdSlots::show(int index) {
  if (getStatus(index) != AdStatus::Loaded) return false;
  _statuses[index] = AdStatus::Showing;
  callBridge("show" + _kind, {index});
  return true;
}

bool AdSlots::onClosed(int index) {
  if (getStatus(index) == AdStatus::None) return false;
  _statuses[index] = AdStatus::Idle;
  return true;
}

void AdSlots::onLoaded(int index, bool loaded) {
  if (getStatus(index) == AdStatus::None) return;
  _statuses[index] = loaded ? AdStatus::Loaded : AdStatus::Idle;
  Analytics::Event::loadAd(_type, loaded ? AdLoad::Loaded : AdLoad::Failed);
}

}  // namespace pelmora::admob
