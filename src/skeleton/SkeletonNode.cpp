#include "skeleton/SkeletonNode.h"

namespace skeleton {

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data) : Skeleton(std::move(data)) {
  setUpdateEnabled(true);
}

}  // namespace skeleton
