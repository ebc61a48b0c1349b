/*
 * Starts a Java VM inside the test process, binds the bridge class's native methods to C++
 * functions, and drives that class through its static start and stop methods. Construction does
 * all the setup, since the other methods rely on the environment and class it stores. Exceptions
 * raised in Java turn into C++ ones in check. The JNIEnv is valid only on the thread that made the
 * VM, so call the methods from that thread.
 */
#include "JavaVm.h"

#include <stdexcept>

#include "sdk/java/AdNatives.h"

namespace {

constexpr const char* kBridge = "com/pelmora/AdmobHelper";

// JNI's own types are the ones that AdNatives.h spells out, so the game's functions bind as they are.
static_assert(sizeof(jint) == sizeof(sdk::java::Int) && sizeof(jboolean) == sizeof(sdk::java::Boolean));

template <typename Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
  return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}  // namespace

JavaVm::JavaVm() {
  // The options hold a bare pointer into this string, so it must live until the VM has been
  // created.
  std::string classPath = "-Djava.class.path=" FENDREL_JAVA_CLASSES;
  // Fewer signals of the VM's own, and no listener for debuggers, whose end the thread checker sees as a race.
  JavaVMOption options[] = {
      {classPath.data(), nullptr},
      {const_cast<char*>("-Xrs"), nullptr},
      {const_cast<char*>("-XX:+DisableAttachMechanism"), nullptr},
      {const_cast<char*>("-Xmx64m"), nullptr},
  };
  JavaVMInitArgs arguments{.version = JNI_VERSION_10, .nOptions = std::size(options), .options = options};
  if (JNI_CreateJavaVM(&_vm, reinterpret_cast<void**>(&_env), &arguments) != JNI_OK) {
    throw std::runtime_error("the Java VM does not start");
  }
  _bridge = _env->FindClass(kBridge);
  check(kBridge);
  const JNINativeMethod natives[] = {
      native("nativeOnInitialized", "()V", Java_com_pelmora_AdmobHelper_nativeOnInitialized),
      native("nativeOnBannerLoaded", "(Z)V", Java_com_pelmora_AdmobHelper_nativeOnBannerLoaded),
      native("nativeOnInterstitialLoaded", "(IZ)V", Java_com_pelmora_AdmobHelper_nativeOnInterstitialLoaded),
      native("nativeOnInterstitialClosed", "(I)V", Java_com_pelmora_AdmobHelper_nativeOnInterstitialClosed),
      native("nativeOnRewardedLoaded", "(IZ)V", Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded),
      native("nativeOnRewardedClosed", "(II)V", Java_com_pelmora_AdmobHelper_nativeOnRewardedClosed),
  };
  // Each signature must match the Java declaration: "(IZ)V" takes an int and a boolean and returns
  // nothing. A mismatch leaves a NoSuchMethodError pending, which the next line turns into a
  // throw.
  _env->RegisterNatives(_bridge, natives, std::size(natives));
  check("the natives");
}

JavaVm::~JavaVm() { _vm->DestroyJavaVM(); }

void JavaVm::startFlood(int threads) {
  _env->CallStaticVoidMethod(_bridge, _env->GetStaticMethodID(_bridge, "start", "(I)V"), threads);
  check("start");
  _flooding = true;
}

long JavaVm::stopFlood() {
  // The "J" in the signature means a Java long, so the call must be the Long variant.
  const jlong calls = _env->CallStaticLongMethod(_bridge, _env->GetStaticMethodID(_bridge, "stop", "()J"));
  check("stop");
  _flooding = false;
  return calls;
}

void JavaVm::check(const std::string& what) const {
  if (!_env->ExceptionCheck()) return;
  // Prints the Java stack trace and, as a side effect, clears the pending exception.
  _env->ExceptionDescribe();
  throw std::runtime_error("Java failed at " + what);
}
