/*
 * Prints warnings straight to standard error and gathers missing names in one process-wide set
 * behind a mutex; the set drops repeats and keeps the names sorted.
 */
#include "engine/base/Diagnostics.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "engine/base/Immortal.h"

namespace engine::diagnostics {
namespace {
struct Missing {
  std::mutex mutex;
  std::set<std::string, std::less<>> names;
};
}  // namespace

void warn(std::string_view message) {
  // The precision bounds the print, as a string_view need not end in a null.
  std::fprintf(stderr, "fendrel: %.*s\n", static_cast<int>(message.size()), message.data());
}

void reportMissing(std::string_view name) {
  auto& missing = immortal<Missing>();
  const std::scoped_lock lock(missing.mutex);
  missing.names.emplace(name);
}

std::vector<std::string> getMissing() {
  auto& missing = immortal<Missing>();
  const std::scoped_lock lock(missing.mutex);
  return {missing.names.begin(), missing.names.end()};
}

}  // namespace engine::diagnostics
