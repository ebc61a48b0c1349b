#include "game/services/DeviceServices.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "game/services/HttpRequest.h"
#include "sdk/device/Device.h"
#include "sdk/java/Java.h"

namespace pelmora::common {
namespace {

constexpr const char* kPromotionType = "1";
// In bytes. An application id is far shorter, so a longer body is no answer.
constexpr std::size_t kMaxAnswerSize = 256;

std::string _otherGameId;

bool isIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

/// An answer of nothing but line breaks turns the promotion off.
void takeAnswer(std::string answer) {
  if (answer.empty()) return;
  std::erase_if(answer, [](char c) { return c == '\r' || c == '\n'; });
  // It becomes part of a link that is opened.
  if (std::ranges::all_of(answer, isIdCharacter)) _otherGameId = std::move(answer);
}

}  // namespace

void init(const std::string& otherGameId) {
  _otherGameId = otherGameId;
  requestMoreAppId(kPromotionType, build::kApplicationId);
}

void requestMoreAppId(const std::string& type, const std::string& package, const std::string& serviceAddress) {
  if (serviceAddress.empty()) return;
  const std::string folder = serviceAddress.ends_with('/') ? serviceAddress : serviceAddress + '/';
  requestText(folder + engine::format("adt.php?type=%s&package=%s", type.c_str(), package.c_str()), kMaxAnswerSize,
              takeAnswer);
}

void showMoreAppInStore() {
  if (!_otherGameId.empty()) showAppInStore(_otherGameId);
}

void showAppInStore(const std::string& applicationId) {
  if (!sdk::device::openUrl(build::kStoreAppLink + applicationId))
    sdk::device::openUrl(build::kStoreWebLink + applicationId);
}

int getDeviceMemorySize() { return sdk::device::getMemorySize(); }

std::string getAndroidBuildModel() {
  return sdk::java::callStatic(sdk::java::kHelperClass, "getBuildModel").asString();
}

std::string getAndroidId() { return sdk::java::callStatic(sdk::java::kHelperClass, "getAndroidId").asString(); }

}  // namespace pelmora::common
