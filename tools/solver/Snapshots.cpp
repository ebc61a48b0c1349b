#include "solver/Snapshots.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <stdexcept>

namespace solver {
namespace {

constexpr int kPatienceSeconds = 20;

bool waitFor(sem_t& semaphore) {
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += kPatienceSeconds;
  return sem_clockwait(&semaphore, CLOCK_MONOTONIC, &deadline) == 0;
}

}  // namespace

Snapshots::Snapshots(Pilot& pilot) : _searcher(getpid()) {
  void* shared = mmap(nullptr, sizeof(Exchange), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory");
  _exchange = new (shared) Exchange();
  for (sem_t& wake : _exchange->wake) sem_init(&wake, 1, 0);
  sem_init(&_exchange->done, 1, 0);
  for (Id id = kCapacity - 1; id > kFirst; --id) _free.push_back(id);

  // Orphans come to us, and nobody waits for anybody: so no zombies pile up.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  std::signal(SIGCHLD, SIG_IGN);
  if (fork() == 0) serve(kFirst, pilot);
}

Snapshots::~Snapshots() {
  _exchange->quits = true;
  for (sem_t& wake : _exchange->wake) sem_post(&wake);
  munmap(_exchange, sizeof(Exchange));
}

void Snapshots::serve(Id id, Pilot& pilot) {
  while (true) {
    sleep(id);
    if (_exchange->quits) break;
    if (fork() != 0) continue;
    id = _exchange->child;
    _exchange->report = pilot.play(_exchange->move);
    if (_exchange->report.outcome != Report::Outcome::Playing) break;
    sem_post(&_exchange->done);
  }
  sem_post(&_exchange->done);
  _exit(0);  // without destructors: the data folder is the searcher's
}

void Snapshots::sleep(Id id) const {
  while (!waitFor(_exchange->wake[id])) {
    if (kill(_searcher, 0) != 0) _exit(0);
  }
}

void Snapshots::ask(Id id, bool quits) {
  _exchange->quits = quits;
  sem_post(&_exchange->wake[id]);
  if (!waitFor(_exchange->done)) throw std::runtime_error("the game crashed or hung");
}

std::pair<Report, Snapshots::Id> Snapshots::branch(Id from, const Move& move) {
  const Id child = _free.back();
  _exchange->child = child;
  _exchange->move = move;
  ask(from, false);
  if (_exchange->report.outcome == Report::Outcome::Playing) _free.pop_back();
  return {_exchange->report, child};
}

void Snapshots::drop(Id id) {
  ask(id, true);
  _free.push_back(id);
}

}  // namespace solver
