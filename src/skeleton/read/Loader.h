#pragma once

#include <memory>
#include <string>

namespace skeleton {

class Atlas;
struct SkeletonData;

// Both find their files on the search paths, may run on any thread, and report a failure and give null.

/// From `name` + ".atlas".
std::shared_ptr<const Atlas> loadAtlas(const std::string& name);
/// From `name` + ".skel" if there is such a file, else from `name` + ".json".
std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& name, std::shared_ptr<const Atlas> atlas,
                                                 float scale = 1);

}  // namespace skeleton
