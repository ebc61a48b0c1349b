#pragma once

#include <functional>
#include <string>

#include "engine/base/Value.h"
#include "sdk/cloud/Parameter.h"

/// Stands in for remote configuration. Its server is "remote_config.json" in the writable directory: one object of
/// bools, numbers and strings. Main thread only.
namespace sdk::remoteConfig {

/// Restores what was activated at an earlier start. Locally that cannot fail.
bool initialize();
void setDefaults(const Parameters& defaults);

/// Reads the server's values on the service's thread, and calls `onCompleted` there, with or without success.
void fetch(std::function<void()> onCompleted);
/// Puts the values of the last successful fetch in force, for this start and the next.
void activateFetched();

/// The activated value, else the default, else null.
engine::Value getValue(const std::string& key);

/// The full path of the file that stands in for the server. Any thread.
std::string getServerFile();

}  // namespace sdk::remoteConfig
