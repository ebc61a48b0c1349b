#pragma once

namespace skeleton {

class Source;
struct SkeletonData;

/// Adds the animation that `source` stands on to a skeleton whose bones and slots have been read.
void readAnimation(Source& source, SkeletonData& data);

}  // namespace skeleton
