#pragma once

#include <string>

#include "sdk/cloud/Parameter.h"

/// Stands in for the attribution service; what it is told goes to the event log. Main thread only.
namespace sdk::attribution {

/// The log needs no key, and never holds it.
inline void setDeveloperKey(const std::string&) {}

void reportLaunch();
void reportBackground();
void sendEvent(const std::string& name, const Parameters& values);

}  // namespace sdk::attribution
