/*
 * Passes analytics, remote configuration and instance id calls on to the cloud SDK. Until init
 * succeeds, setDefaults does nothing and the getters return the caller's fallback, so init has to
 * come before anything that reads switches. Results that arrive from the service are posted to the
 * main thread before they are used.
 */
#include "game/services/FireUtils.h"

#include "engine/threads/MainThread.h"
#include "sdk/cloud/Cloud.h"
#include "sdk/cloud/RemoteConfig.h"

namespace {
bool remoteConfigReady = false;
std::string instanceIdToken;

engine::Value remoteValue(const std::string& key, const engine::Value& fallback) {
  // A null stands both for a service that is not ready and for a key without a value, so either
  // leads to the fallback.
  const engine::Value value = remoteConfigReady ? sdk::remoteConfig::getValue(key) : engine::Value();
  return value.isNull() ? fallback : value;
}
}  // namespace

void FireUtils::init() {
  if (!sdk::cloud::createApplication() || !sdk::remoteConfig::initialize()) return;
  remoteConfigReady = true;
  // Fetched values count only once activated, after the fetch has ended. A switch read before
  // then, and kept as Analytics::init keeps its own, does not see them.
  sdk::remoteConfig::fetch([] { engine::mainThread::post(sdk::remoteConfig::activateFetched); });
}

void FireUtils::Analytics::logEvent(const std::string& name, const sdk::Parameters& parameters) {
  sdk::cloud::logEvent(name, parameters);
}

void FireUtils::Analytics::logEvent(const std::string& name, const std::string& parameter, const std::string& text) {
  sdk::cloud::logEvent(name, {{parameter, text}});
}

void FireUtils::Analytics::setUserProperty(const std::string& name, const std::string& value) {
  sdk::cloud::setUserProperty(name, value);
}

void FireUtils::Analytics::setCurrentScreen(const std::string& screenName, const std::string& screenClass) {
  sdk::cloud::setCurrentScreen(screenName, screenClass);
}

void FireUtils::RemoteConfig::setDefaults(const sdk::Parameters& defaults) {
  if (remoteConfigReady) sdk::remoteConfig::setDefaults(defaults);
}

bool FireUtils::RemoteConfig::getBool(const std::string& key, bool fallback) {
  return remoteValue(key, fallback).asBool();
}

std::string FireUtils::RemoteConfig::getString(const std::string& key, const std::string& fallback) {
  return remoteValue(key, fallback).asString();
}

void FireUtils::InstanceId::init() {
  // The token comes on the service's own thread: it is stored from the main one, where it is read.
  sdk::cloud::requestInstanceId(
      [](const std::string& token) { engine::mainThread::post([token] { instanceIdToken = token; }); });
}

// Empty until the requested token has arrived and been stored.
std::string FireUtils::InstanceId::getInstanceId() { return instanceIdToken; }
