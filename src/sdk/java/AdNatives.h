#pragma once

#include <cstdint>

namespace sdk::java {

/// JNI's jint and jboolean.
using Int = std::int32_t;
using Boolean = std::uint8_t;
inline constexpr Boolean kTrue = 1;

}  // namespace sdk::java

/// How the Java side's ad bridge reports back, from its own thread. The game defines these; the first two arguments are
/// JNI's environment and class.
extern "C" {
void Java_com_pelmora_AdmobHelper_nativeOnInitialized(void*, void*);
void Java_com_pelmora_AdmobHelper_nativeOnBannerLoaded(void*, void*, sdk::java::Boolean loaded);
void Java_com_pelmora_AdmobHelper_nativeOnInterstitialLoaded(void*, void*, sdk::java::Int index,
                                                             sdk::java::Boolean loaded);
void Java_com_pelmora_AdmobHelper_nativeOnInterstitialClosed(void*, void*, sdk::java::Int index);
void Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded(void*, void*, sdk::java::Int index, sdk::java::Boolean loaded);
void Java_com_pelmora_AdmobHelper_nativeOnRewardedClosed(void*, void*, sdk::java::Int index, sdk::java::Int amount);
}
