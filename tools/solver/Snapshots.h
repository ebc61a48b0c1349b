#pragma once

#include <semaphore.h>
#include <sys/types.h>

#include <vector>

#include "solver/Pilot.h"

namespace solver {

/// Moments of one game that play can go on from any number of times. Each is a forked process, asleep until it is asked
/// to fork again; only one runs at a time.
class Snapshots {
 public:
  using Id = int;
  static constexpr int kCapacity = 200;
  static constexpr Id kFirst = 0;

  /// The game as it stands becomes the snapshot kFirst.
  explicit Snapshots(Pilot& pilot);
  ~Snapshots();
  Snapshots(const Snapshots&) = delete;
  Snapshots& operator=(const Snapshots&) = delete;

  bool isFull() const { return _free.empty(); }
  /// Plays a move from a snapshot, which stays as it is. While the outcome is Playing, the id is that of a new
  /// snapshot. Throws when the game crashes or hangs.
  std::pair<Report, Id> branch(Id from, const Move& move);
  void drop(Id id);

 private:
  /// In memory that all the processes share.
  struct Exchange {
    sem_t wake[kCapacity];
    sem_t done;
    bool quits;
    Id child;
    Move move;
    Report report;
  };

  [[noreturn]] void serve(Id id, Pilot& pilot);
  void sleep(Id id) const;
  void ask(Id id, bool quits);

  Exchange* _exchange;
  pid_t _searcher;
  std::vector<Id> _free;
};

}  // namespace solver
