/*
 * Passes functions between threads through one queue behind a mutex: post() appends to it, while
 * drain() and discard() take the whole batch out through takeAll().
 */
#include "engine/threads/MainThread.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine::mainThread {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> functions;
  std::size_t mostWaiting = 0;
};

std::vector<std::function<void()>> takeAll() {
  auto& queue = immortal<Queue>();
  const std::scoped_lock lock(queue.mutex);
  return std::exchange(queue.functions, {});
}

}  // namespace

void post(std::function<void()> function) {
  auto& queue = immortal<Queue>();
  const std::scoped_lock lock(queue.mutex);
  queue.functions.push_back(std::move(function));
  queue.mostWaiting = std::max(queue.mostWaiting, queue.functions.size());
}

void drain() {
  // The lock ended with takeAll(), so a function may call post() without deadlock, and what it
  // posts lands in the emptied queue, not in this batch.
  for (const auto& function : takeAll()) function();
}

void discard() { takeAll(); }

std::size_t getMostWaiting() {
  auto& queue = immortal<Queue>();
  const std::scoped_lock lock(queue.mutex);
  return queue.mostWaiting;
}

}  // namespace engine::mainThread
