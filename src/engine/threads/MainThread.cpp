#include "engine/threads/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine::mainThread {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> functions;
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
}

void drain() {
  for (const auto& function : takeAll()) function();
}

void discard() { takeAll(); }

}  // namespace engine::mainThread
