/*
 * Draws a skeleton as one textured quad for each picture that shows, in slot order, so later slots
 * lie over earlier ones. The textures are held in a list indexed by the atlas's page numbers,
 * which has to be rebuilt whenever the data changes. Playing goes on through update(), while the
 * pose is computed in draw() only once the skeleton's reach is found to touch the visible area.
 */
#include "skeleton/SkeletonNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace skeleton {
namespace {
engine::Color toColor(float red, float green, float blue, float alpha = 1) {
  // Clamps first, so that the cast stays within a byte, then rounds to the nearest: 0.5 gives
  // 127.5 + 0.5, which is 128.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
  return {byte(red), byte(green), byte(blue), byte(alpha)};
}

// The picture must have a region, and its points must match the quad's corners in number and
// order. Texture coordinates are shares of the page: a region at x 256 on a page 1024 wide starts
// at 0.25.
engine::Quad quadOf(const Attachment& picture, const Atlas& atlas, const engine::Affine& boneToWindow) {
  const Atlas::Region& region = *picture.region;
  const Atlas::Page& page = atlas.getPages()[region.page];
  const auto share = [](int texels, int side) { return static_cast<float>(texels) / static_cast<float>(side); };
  const engine::Rect uv{share(region.x, page.width), share(region.y, page.height), share(region.width, page.width),
                        share(region.height, page.height)};
  engine::Quad quad = engine::Quad::of({}, {}, uv);
  std::ranges::transform(picture.points, quad.corners.begin(), [&](engine::Vec2 at) { return boneToWindow.apply(at); });
  return quad;
}
}  // namespace

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data) : Skeleton(std::move(data)) {
  loadPages();
  setUpdateEnabled(true);
}

SkeletonNode::~SkeletonNode() = default;

void SkeletonNode::setData(std::shared_ptr<const SkeletonData> data) {
  if (!data) return;
  replaceData(std::move(data));
  loadPages();
}

void SkeletonNode::loadPages() {
  const std::vector<Atlas::Page>& pages = getData().atlas->getPages();
  // Pages that this skeleton does not use stay null, so that a region's page number still works as
  // an index.
  _pages.assign(pages.size(), nullptr);
  for (const int page : getData().pages) _pages[page] = engine::TextureCache::get().load(pages[page].file);
}

void SkeletonNode::draw(engine::Renderer& renderer, const engine::DrawState& state) {
  if (!state.transform.apply(getReach()).intersects(renderer.getVisibleRect())) return;
  const Frame& frame = getFrame();
  for (size_t i = 0; i < frame.attachments.size(); ++i) {
    const Attachment* picture = frame.attachments[i];
    // An attachment without a region has nothing to draw, though its points still count in
    // getBounds().
    if (!picture || !picture->region || !_pages[picture->region->page]) continue;
    const SlotData& slot = getData().slots[i];
    const SlotPose& pose = frame.pose.slots[i];
    const engine::Paint paint{
        .tint = toColor(pose.red, pose.green, pose.blue, pose.alpha) * state.tint,
        .dark = _twoColorTint ? toColor(pose.darkRed, pose.darkGreen, pose.darkBlue) : engine::kBlack,
        .additive = slot.additive,
        .greyscale = _grayscale};
    renderer.draw(_pages[picture->region->page],
                  quadOf(*picture, *getData().atlas, state.transform * frame.bones[slot.bone]), paint);
  }
}

}  // namespace skeleton
