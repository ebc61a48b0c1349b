#pragma once

#include <string>

namespace sdk::java {

/// Runs a method of the ad bridge; false when it has no such method. It answers later, from its own thread, through the
/// functions of "AdNatives.h".
///
/// Its ads are cards of our own. Rewarded slots always load; the others only when "show_banner_cards" or
/// "show_interstitial_cards" is true in "remote_config.json".
bool callAdBridge(const std::string& method, int slot);

}  // namespace sdk::java
