/*
 * Passes launches, moves to the background and named events to the event log, all under the kind
 * "attribution".
 */
#include "sdk/cloud/Attribution.h"

#include "sdk/cloud/EventLog.h"

namespace sdk::attribution {

void reportLaunch() { sendEvent("launch", {}); }

void reportBackground() { sendEvent("background", {}); }

void sendEvent(const std::string& name, const Parameters& values) { appendToEventLog("attribution", name, values); }

}  // namespace sdk::attribution
