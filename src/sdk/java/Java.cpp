/*
 * Routes each static call to desktop code by its class and method name: ad calls go to the ad
 * bridge, helper calls to a short list of methods, and a call that neither accepts ends in an
 * exception.
 */
#include "sdk/java/Java.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>

#include "BuildSettings.h"
#include "engine/threads/Worker.h"
#include "sdk/java/AdBridge.h"
#include "sdk/java/Overlay.h"

namespace sdk::java {
namespace {

// No value means that the method is unknown, which makes callStatic() throw; a null Value means
// that it ran and returns nothing.
std::optional<engine::Value> callHelper(const std::string& method, const engine::Value& argument) {
  if (method == "getBuildModel") return "Desktop";
  if (method == "getAndroidId") return "0000000000000000";
  if (method == "showToast") {
    showToast(argument.asString());
  } else if (method == "copyTextToClipboard") {
    // In lockstep the call still counts as handled, but the system clipboard is left as it was.
    if (!engine::Worker::isLockstep()) SDL_SetClipboardText(argument.asString().c_str());
  } else {
    return std::nullopt;
  }
  return engine::Value();
}

}  // namespace

engine::Value callStatic(const std::string& className, const std::string& method,
                         const engine::ValueVector& arguments) {
  const engine::Value argument = arguments.empty() ? engine::Value() : arguments.front();
  if (className == build::kAdBridgeClass && callAdBridge(method, argument.asInt())) return {};
  if (className == kHelperClass) {
    if (const auto result = callHelper(method, argument)) return *result;
  }
  throw std::out_of_range("no Java method " + className + '.' + method);
}

}  // namespace sdk::java
