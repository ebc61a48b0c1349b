#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace skeleton {

class Atlas;
struct SkeletonData;

/// A skeleton, or why there is none.
struct ReadResult {
  std::shared_ptr<const SkeletonData> data;
  std::string error;
};

/// The two forms of a skeleton file, which docs/skeletons.md describes. Any thread may read them, and any input is
/// safe.
ReadResult readBinary(std::string_view bytes, std::shared_ptr<const Atlas> atlas, float scale = 1);
ReadResult readJson(std::string_view text, std::shared_ptr<const Atlas> atlas, float scale = 1);

}  // namespace skeleton
