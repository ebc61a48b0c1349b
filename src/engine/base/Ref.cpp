/*
 * Deletes an object with its last reference; a process-wide pool can hold references until it is
 * drained.
 */
#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {
struct ReleasePool {
  std::vector<RefPtr<const Ref>> objects;
};
}  // namespace

void Ref::release() const {
  // acq_rel shows the deleting thread what the others wrote to the object before letting go.
  if (_referenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void releaseLater(const Ref* object) {
  if (object) immortal<ReleasePool>().objects.emplace_back(object);
}

void drainReleasePool() {
  // A destructor may add to the pool.
  auto& objects = immortal<ReleasePool>().objects;
  while (!objects.empty()) std::exchange(objects, {}).clear();
}

}  // namespace engine
