#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"

namespace pelmora::admob {

/// Calls a method of the Java side's ad bridge.
void callBridge(const std::string& method, const engine::ValueVector& arguments = {});

/// The numbered slots of one kind of full-screen ad. There are none until init().
class AdSlots {
 public:
  /// `kind` completes the names of the bridge's methods, as in "loadRewarded".
  AdSlots(std::string kind, Analytics::AdType type) : _kind(std::move(kind)), _type(type) {}

  void init(std::span<const char* const> unitIds);
  /// None for an index that is no slot.
  AdStatus getStatus(int index) const;

  /// These return false, having done nothing, unless the slot is idle, loaded, and a slot at all, respectively.
  bool load(int index);
  bool show(int index);
  bool onClosed(int index);
  void onLoaded(int index, bool loaded);

 private:
  std::string _kind;
  Analytics::AdType _type;
  std::vector<AdStatus> _statuses;
};

}  // namespace pelmora::admob
