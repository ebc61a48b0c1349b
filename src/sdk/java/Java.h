#pragma once

#include <string>

#include "engine/base/Value.h"

/// Stands in for the application's Java side. Main thread only.
namespace sdk::java {

inline constexpr const char* kHelperClass = "com.pelmora.PelmoraHelper";

/// Calls a static method; null from one that returns nothing. Throws std::out_of_range when there is no such method.
engine::Value callStatic(const std::string& className, const std::string& method,
                         const engine::ValueVector& arguments = {});

}  // namespace sdk::java
