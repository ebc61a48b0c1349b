/*
 * Writes analytics calls to the event log, told apart by the kinds "event", "property" and
 * "screen", and answers a request for an instance id with a fixed text from the "cloud" worker.
 */
#include "sdk/cloud/Cloud.h"

#include <filesystem>

#include "engine/files/Files.h"
#include "engine/threads/Worker.h"
#include "sdk/cloud/EventLog.h"

namespace sdk::cloud {

bool createApplication() {
  std::error_code ignored;
  // With an error code passed in, a failed lookup gives false instead of throwing.
  return std::filesystem::is_directory(engine::files::getWritablePath(), ignored);
}

void logEvent(const std::string& name, const Parameters& parameters) { appendToEventLog("event", name, parameters); }

void setUserProperty(const std::string& name, const std::string& value) {
  appendToEventLog("property", name, {{"value", value}});
}

void setCurrentScreen(const std::string& screenName, const std::string& screenClass) {
  appendToEventLog("screen", screenName, {{"class", screenClass}});
}

void requestInstanceId(std::function<void(const std::string&)> onToken) {
  engine::Worker::named("cloud").enqueue([onToken = std::move(onToken)] { onToken("desktop-instance"); });
}

}  // namespace sdk::cloud
