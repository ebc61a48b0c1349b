#pragma once

#include <csignal>
#include <cstddef>
#include <span>
#include <vector>

namespace solver {

/// Moments of the running game that it can be put back to. A snapshot is a copy of the program's variables and of
/// those pages of the game's heap that have been written to since the first one; it takes a small part of the time
/// that forking the process would.
///
/// What the C libraries allocate is not copied, so the game must not use its save between a snapshot and a return to
/// it. Make and use this, and keep all else that is to survive a return, outside the game's heap. One to a process.
class Snapshots {
 public:
  using Id = std::size_t;

  Snapshots();
  ~Snapshots();
  Snapshots(const Snapshots&) = delete;
  Snapshots& operator=(const Snapshots&) = delete;

  Id take();
  void restore(Id id);
  void drop(Id id) { _free.push_back(id); }
  std::size_t getCount() const { return _copies.size() - _free.size(); }

 private:
  static void onFault(int signal, siginfo_t* fault, void* context);
  void track(std::span<std::byte> range);

  std::vector<std::span<std::byte>> _tracked;
  std::vector<std::byte> _originals;  // each tracked range as it was when tracking began, end to end
  std::vector<std::vector<std::byte>> _copies;
  std::vector<Id> _free;
};

}  // namespace solver
