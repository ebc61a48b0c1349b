/*
 * Keeps two layers of values, the activated ones above the defaults. A fetch parks the server's
 * text from the worker; activation takes it on the main thread, saves it for the next start and
 * makes it the upper layer. The parked text passes between the threads under a mutex, while the
 * two layers have no lock and belong to the main thread.
 */
#include "sdk/cloud/RemoteConfig.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/files/Files.h"
#include "engine/threads/Worker.h"
#include "sdk/FlatJson.h"

namespace sdk::remoteConfig {
namespace {

engine::ValueMap defaultValues;
engine::Value activeValues;

/// Passes from the fetching thread to the main one.
struct Fetched {
  std::mutex mutex;
  std::optional<std::string> json;
};

// A fetch swaps its text in, and activation swaps nothing in to take the text out. So a text is
// activated at most once, and a newer one replaces one not yet taken.
std::optional<std::string> exchangeFetched(std::optional<std::string> json) {
  auto& fetched = engine::immortal<Fetched>();
  const std::scoped_lock lock(fetched.mutex);
  return std::exchange(fetched.json, std::move(json));
}

std::string getActiveFile() { return engine::files::getWritablePath() + "remote_config_active.json"; }

// Integers become doubles because parseFlatJson() reads numbers as doubles, so defaults and
// fetched values have the same type.
engine::Value toValue(std::int64_t number) { return static_cast<double>(number); }
engine::Value toValue(const auto& value) { return value; }

}  // namespace

bool initialize() {
  activeValues = readFlatJson(getActiveFile());
  return true;
}

void setDefaults(const Parameters& defaults) {
  for (const auto& [name, value] : defaults) {
    defaultValues[name] = std::visit([](const auto& alternative) { return toValue(alternative); }, value);
  }
}

void fetch(std::function<void()> onCompleted) {
  engine::Worker::named("cloud").enqueue([onCompleted = std::move(onCompleted)] {
    std::optional<std::string> json = engine::files::read(getServerFile());
    // Only text that parses is parked, which is why activateFetched() can take the parsed value
    // without a test.
    if (json && parseFlatJson(*json)) exchangeFetched(std::move(json));
    onCompleted();
  });
}

void activateFetched() {
  const std::optional<std::string> json = exchangeFetched(std::nullopt);
  if (!json) return;
  const engine::Value values = parseFlatJson(*json).value();
  if (values != activeValues) engine::files::writeAtomically(getActiveFile(), *json);
  // The whole layer is replaced, so a key that the new text lacks falls back to its default.
  activeValues = values;
}

engine::Value getValue(const std::string& key) {
  if (activeValues.contains(key)) return activeValues[key];
  return defaultValues.contains(key) ? defaultValues[key] : engine::Value();
}

std::string getServerFile() { return engine::files::getWritablePath() + "remote_config.json"; }

}  // namespace sdk::remoteConfig
