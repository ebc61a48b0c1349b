#pragma once

#include <jni.h>

#include <string>

/// A Java VM in this process, with the test's classes on its path and the ad bridge's natives bound to the game's.
/// One to a process: a VM does not start again once destroyed.
class JavaVm {
 public:
  JavaVm();
  ~JavaVm();
  JavaVm(const JavaVm&) = delete;
  JavaVm& operator=(const JavaVm&) = delete;

  /// Starts that many threads of the bridge, each calling every native in turn without pause.
  void startFlood(int threads);
  /// Ends them, and answers how many calls they made since the start.
  long stopFlood();
  bool isFlooding() const { return _flooding; }

 private:
  void check(const std::string& what) const;

  JavaVM* _vm = nullptr;
  JNIEnv* _env = nullptr;
  jclass _bridge = nullptr;
  bool _flooding = false;
};
