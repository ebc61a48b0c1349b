#pragma once

#include <atomic>
#include <cstdint>

/// One kind of notice from the Java side's ad bridge, for one slot, on its way to the main thread. However fast the
/// bridge sends them, at most one waits in the main thread's queue: a newer notice joins the one still waiting. Any
/// thread, and without a lock, so that the main thread never queues behind a busy bridge; the handler runs on the main
/// thread.
class AdNotice {
 public:
  using Handler = void (*)(int slot, int value);
  /// The value that stands for a waiting one and a newer one.
  using Join = int (*)(int waiting, int newer);

  AdNotice(Handler handler, int slot, Join join) : _handler(handler), _join(join), _slot(slot) {}

  void send(int value);

  /// The newer value replaces the waiting one, as a load result says only what a slot holds now.
  static int newest(int, int newer) { return newer; }

 private:
  void deliver();

  Handler _handler;
  Join _join;
  int _slot;
  std::atomic<std::uint64_t> _waiting = 0;  // kWaiting and the value in the low half, or 0 when none waits
};
