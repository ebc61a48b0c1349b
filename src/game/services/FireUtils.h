#pragma once

#include <string>

#include "sdk/cloud/Parameter.h"

/// The game's doors into the cloud services: event logging, remote configuration and the instance id. Main thread only.
class FireUtils {
 public:
  /// Comes before every other service. What it fetches is seen by the services from the next start on.
  static void init();

  class Analytics {
   public:
    static void logEvent(const std::string& name, const sdk::Parameters& parameters = {});
    static void logEvent(const std::string& name, const std::string& parameter, const std::string& text);
    static void setUserProperty(const std::string& name, const std::string& value);
    static void setCurrentScreen(const std::string& screenName, const std::string& screenClass);
  };

  /// Until it is ready, defaults are ignored and every read gives the fallback.
  class RemoteConfig {
   public:
    static void setDefaults(const sdk::Parameters& defaults);
    static bool getBool(const std::string& key, bool fallback);
    static std::string getString(const std::string& key, const std::string& fallback);
    static void onFetchCompleted() {}
  };

  class InstanceId {
   public:
    static void init();
    /// Empty until the token has arrived.
    static std::string getInstanceId();
  };
};
