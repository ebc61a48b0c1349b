#pragma once

#include <functional>
#include <string>

#include "sdk/cloud/Parameter.h"

/// Stands in for the cloud service's application and its analytics, which go to the event log. Main thread only.
namespace sdk::cloud {

/// False when the service has nowhere to keep its files.
bool createApplication();

void logEvent(const std::string& name, const Parameters& parameters);
void setUserProperty(const std::string& name, const std::string& value);
void setCurrentScreen(const std::string& screenName, const std::string& screenClass);

/// `onToken` runs on the service's thread.
void requestInstanceId(std::function<void(const std::string&)> onToken);

}  // namespace sdk::cloud
