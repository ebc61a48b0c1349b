/*
 * Gives each named worker a queue of jobs and a thread that is started by its first job. The
 * thread runs a task, then posts the job to the main thread, where its completion is called or its
 * error rethrown. In lockstep the whole job is posted instead and no thread is made. stopAll()
 * sets a flag that all workers share, then joins them one by one.
 */
#include "engine/threads/Worker.h"

#include <SDL_thread.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/threads/MainThread.h"

namespace engine {
namespace {

std::atomic<bool> inLockstep = false;
std::atomic<bool> stopping = false;

struct Job {
  std::function<void()> task;
  std::function<void()> completion;
  std::exception_ptr error;

  void run() {
    try {
      task();
    } catch (...) {
      error = std::current_exception();
    }
  }

  void complete() const {
    // A task that threw has no result to hand over, so its completion is skipped.
    if (error) std::rethrow_exception(error);
    if (completion) completion();
  }
};

class ThreadWorker final : public Worker {
 public:
  void enqueue(std::function<void()> task, std::function<void()> completion) override {
    Job job{std::move(task), std::move(completion)};
    if (inLockstep) {
      return mainThread::post([job = std::move(job)]() mutable {
        job.run();
        job.complete();
      });
    }
    const std::scoped_lock lock(_mutex);
    // Checked under the mutex: stopAll() sets the flag before join() takes the mutex, so once
    // join() has moved the thread out, no late job can start another.
    if (stopping) return;
    _jobs.push_back(std::move(job));
    if (!_thread.joinable()) _thread = std::thread(&ThreadWorker::work, this);
    _wake.notify_one();
  }

  void join() {
    std::unique_lock lock(_mutex);
    const std::deque<Job> dropped = std::exchange(_jobs, {});
    std::thread thread = std::move(_thread);
    // The flag was set before the mutex was taken, so the thread either sees it in its next check
    // or is already waiting and gets this wake-up.
    _wake.notify_one();
    // The thread needs the mutex to leave waitForJob(), so joining with it held would deadlock.
    lock.unlock();
    if (thread.joinable()) thread.join();
  }

 private:
  std::optional<Job> waitForJob() {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return stopping || !_jobs.empty(); });
    // Comes before the queue is looked at, so jobs still waiting are not begun.
    if (stopping) return std::nullopt;
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
  }

  void work() {
    while (std::optional<Job> job = waitForJob()) {
      job->run();
      // The job moves as a whole, task included, so that what the task captured is destroyed where
      // the queue is drained, not here.
      mainThread::post([done = std::move(*job)] { done.complete(); });
    }
    SDL_TLSCleanup();  // SDL frees what the decoders left only for threads of its own making
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Job> _jobs;
  std::thread _thread;
};

struct Workers {
  std::mutex mutex;
  std::map<std::string, ThreadWorker> byName;
};

}  // namespace

Worker& Worker::named(std::string_view name) {
  auto& workers = immortal<Workers>();
  const std::scoped_lock lock(workers.mutex);
  // A map never moves its elements, so the reference stays good while other names are added.
  return workers.byName[std::string(name)];
}

void Worker::setLockstep(bool lockstep) { inLockstep = lockstep; }

bool Worker::isLockstep() { return inLockstep; }

void Worker::stopAll() {
  stopping = true;
  auto& workers = immortal<Workers>();
  std::vector<ThreadWorker*> all;
  {
    // Not held while joining: a task in progress may still ask for a worker.
    const std::scoped_lock lock(workers.mutex);
    for (auto& [name, worker] : workers.byName) all.push_back(&worker);
  }
  for (ThreadWorker* worker : all) worker->join();
}

}  // namespace engine
