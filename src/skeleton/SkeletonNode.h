#pragma once

#include "engine/scene/Node.h"
#include "skeleton/Skeleton.h"

namespace engine {
class Texture;
}

namespace skeleton {

/// A skeleton in the scene. It plays while the node ticks, visible or not, and is posed only when it is on screen.
class SkeletonNode : public engine::Node, public Skeleton {
 public:
  /// Loads the atlas pages that this skeleton has pictures on, and no others.
  explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);
  ~SkeletonNode() override;

  /// Shows other data from now on, as replaceData() says, and lets go of what it showed. Null changes nothing.
  void setData(std::shared_ptr<const SkeletonData> data);

  /// Whether the slots' dark colours show.
  void setTwoColorTint(bool on) { _twoColorTint = on; }
  void setGrayscale(bool on) { _grayscale = on; }

  /// The box round the present pose, in the parent's space.
  engine::Rect getBoundingBox() const override { return getNodeToParent().apply(getBounds()); }
  void update(float dt) override { advance(dt); }

 protected:
  void onRemoved() override { clearListeners(); }
  void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

 private:
  void loadPages();

  std::vector<engine::RefPtr<engine::Texture>> _pages;  // in the atlas's order
  bool _twoColorTint = false;
  bool _grayscale = false;
};

}  // namespace skeleton
