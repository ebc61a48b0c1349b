#pragma once

#include <cstddef>
#include <functional>

/// How other threads hand their results to the game.
namespace engine::mainThread {

/// Runs the function on the main thread in the next tick, in the order posted. Any thread.
void post(std::function<void()> function);

/// Runs what has been posted so far; what those functions post waits for the next call.
void drain();

/// Forgets what has been posted.
void discard();

/// The most functions that have waited at once, which a thread that posts faster than the ticks drain would raise.
std::size_t getMostWaiting();

}  // namespace engine::mainThread
