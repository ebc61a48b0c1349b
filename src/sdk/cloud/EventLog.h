#pragma once

#include <cstddef>
#include <string>

#include "sdk/cloud/Parameter.h"

namespace sdk {

/// Before it would outgrow this many bytes, the log drops its older half.
inline constexpr std::size_t kMaxEventLogSize = 256 * 1024;

/// Adds a line to "analytics.jsonl" in the writable directory, which stands in for the services' servers:
///
///     {"time":1741608000,"kind":"event","name":"player_died_ev","parameters":{"player_died_ev_level":101}}
void appendToEventLog(const std::string& kind, const std::string& name, const Parameters& parameters = {});

}  // namespace sdk
