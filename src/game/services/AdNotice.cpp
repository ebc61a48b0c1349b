/*
 * Packs a notice's value and its waiting mark into one atomic word, so that send and deliver each
 * handle both in a single step.
 */
#include "game/services/AdNotice.h"

#include "engine/threads/MainThread.h"

namespace {

// The mark lies above the value's 32 bits, so a waiting value of 0 still differs from no notice at
// all.
constexpr std::uint64_t kWaiting = std::uint64_t(1) << 32;

std::uint64_t pack(int value) { return kWaiting | static_cast<std::uint32_t>(value); }
int unpack(std::uint64_t waiting) { return static_cast<int>(static_cast<std::uint32_t>(waiting)); }

}  // namespace

void AdNotice::send(int value) {
  std::uint64_t waiting = _waiting.load();
  while (!_waiting.compare_exchange_weak(waiting, pack(waiting ? _join(unpack(waiting), value) : value))) {
  }
  // Only the notice that found none waiting posts.
  if (!waiting) engine::mainThread::post([this] { deliver(); });
}

void AdNotice::deliver() { _handler(_slot, unpack(_waiting.exchange(0))); }
