#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Prelude.h"

/// The names of the game's events, with their payloads.
namespace events {
inline constexpr const char* kUpdateDailyTask = "update_daily_task";  ///< {"type", "value"}
inline constexpr const char* kUpdateScore = "update_score";           ///< {"score", "effect"?: {"point"?}}
inline constexpr const char* kEnemyDie = "enemy_die";                 ///< {"type"}
inline constexpr const char* kCheckPoint = "check_point";             ///< {"x", "y"}
inline constexpr const char* kEarnCoin = "earn_coin";
inline constexpr const char* kLifeUp = "life_up";
inline constexpr const char* kEndPointStart = "endpoint_start";
inline constexpr const char* kEndPointFinished = "endpoint_finished";
inline constexpr const char* kPlayerTransformStart = "player_transform_start";
inline constexpr const char* kPlayerTransformEnd = "player_transform_end";
inline constexpr const char* kPlayerOnLand = "player_on_land";
inline constexpr const char* kPlayerDead = "player_dead";
inline constexpr const char* kPauseGame = "pauseGame";
inline constexpr const char* kResumeGame = "resumeGame";
inline constexpr const char* kUpdateSound = "on_update_sound";
}  // namespace events

/// The listeners of one event name, called in the order in which they registered.
class BroadcastEventContainer {
 public:
  using Callback = std::function<void(const std::string& name, const Value& payload)>;

  void addListener(Callback callback, const void* owner);
  void removeListener(const void* owner);
  void postEvent(const std::string& name, const Value& payload);

 private:
  struct Listener {
    const void* owner;
    std::shared_ptr<const Callback> callback;
  };

  std::vector<Listener> _listeners;  // one removed during a post loses its owner, and is swept when the post ends
  int _postsInProgress = 0;
};

/// The bus for game events. A post calls its listeners at once; one added meanwhile misses that post, and one removed
/// meanwhile hears nothing more. Main thread only.
class BroadcastEvent {
 public:
  using Callback = BroadcastEventContainer::Callback;

  static BroadcastEvent* getInstance();

  /// An owner has one callback for a name: a second is dropped.
  void addListener(const std::string& name, Callback callback, const void* owner);
  /// Removes the owner from every event.
  void removeListener(const void* owner);
  void postEvent(const std::string& name, const Value& payload = {});

 private:
  std::map<std::string, BroadcastEventContainer> _containers;
};

/// Posts on the bus.
inline void broadcast(const std::string& name, const Value& payload = {}) {
  BroadcastEvent::getInstance()->postEvent(name, payload);
}
