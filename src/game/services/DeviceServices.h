#pragma once

#include <string>

#include "BuildSettings.h"

/// Facts about the device, and links into its store. Main thread only.
namespace pelmora::common {

/// Takes the application to promote, and asks the cross-promotion service whether it should be another.
void init(const std::string& otherGameId = build::kPromotedApplicationId);
/// Returns at once. Without an address nothing is asked.
void requestMoreAppId(const std::string& type, const std::string& package,
                      const std::string& serviceAddress = build::kPromotionService);
/// Opens the promoted application's page, if there is one to promote.
void showMoreAppInStore();
/// Opens an application's page in the store, or failing that on the web; this game's by default.
void showAppInStore(const std::string& applicationId = build::kApplicationId);

/// In megabytes.
int getDeviceMemorySize();
std::string getAndroidBuildModel();
std::string getAndroidId();

}  // namespace pelmora::common
