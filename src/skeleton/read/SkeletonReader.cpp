/*
 * Builds a skeleton from either kind of source in one pass. Skins, bones, slots and animations are
 * read in that order, because each looks up names in the lists before it. Picture corners are
 * worked out in bone space as they are read, and the finished skeleton is measured at the end. A
 * `FormatError` thrown anywhere on the way becomes the result's error text.
 */
#include "skeleton/read/SkeletonReader.h"

#include "engine/render/Quad.h"
#include "skeleton/read/AnimationReader.h"
#include "skeleton/read/BinarySource.h"
#include "skeleton/read/JsonSource.h"
#include "skeleton/read/Names.h"

namespace skeleton {
namespace {
constexpr float kVersion = 1;
constexpr float kMaxReach = 1e12f;  // keeps every pose finite
constexpr std::pair<std::string_view, bool> kAdditive[] = {{"", false}, {"normal", false}, {"additive", true}};

BonePose readPlacement(Source& source) {
  // Braces evaluate from left to right, which keeps the binary form's five numbers in their
  // fields.
  return {source.number("x", 0), source.number("y", 0), source.number("rotation", 0), source.number("scaleX", 1),
          source.number("scaleY", 1)};
}

void readBone(Source& source, SkeletonData& data) {
  std::string name = source.text("name");
  // Resolved before the bone is declared, so a bone can name neither itself nor a later one as its
  // parent. `measureReach` depends on that.
  const int parent = resolveOptional(data.bones, source.text("parent"));
  declare(data.bones, std::move(name)).parent = parent;
  data.setupPose.bones.push_back(readPlacement(source));
}

void readPicture(Source& source, const Atlas& atlas, Attachment& attachment) {
  const std::string name = source.text("region");
  const Atlas::Region* region = atlas.findRegion(name);
  if (!region) throw FormatError("the atlas lacks '" + name + "'");
  const engine::Affine toBone = readPlacement(source).toTransform();
  const auto pixels = [&](int texels) { return static_cast<float>(texels) / atlas.getDensity(); };
  const float height = pixels(region->height);
  // The picture hangs below and to the right of its placement's origin. At density 2, a height of
  // 20 and a trimmed top of 4 give a box from -2 - 10 = -12 up to -2.
  const engine::Rect box{pixels(region->trimmedLeft), -pixels(region->trimmedTop) - height, pixels(region->width),
                         height};
  const engine::Quad quad = engine::Quad::of(toBone, box);
  attachment.points.assign(quad.corners.begin(), quad.corners.end());
  attachment.region = region;
}

void readAttachment(Source& source, SkeletonData& data, SlotData& slot) {
  const std::string name = source.text("name");
  const int known = indexByName(slot.attachments, name);
  // Several skins may define the same name; each adds a version to the one entry, so the name
  // keeps a single index for keys to use.
  AttachmentName& named = known == kNotFound ? declare(slot.attachments, name) : slot.attachments[known];
  Attachment& attachment = named.versions.emplace_back();
  // No skin gives -1, which `max` raises to the default skin, 0.
  attachment.skin = std::max(resolveOptional(data.skins, source.text("skin")), kDefaultSkin);

  const std::string type = source.text("type");
  if (type == "region") {
    readPicture(source, *data.atlas, attachment);
    data.pages.insert(attachment.region->page);
  } else if (type == "box") {
    source.list("points", [&] { attachment.points.push_back({source.number("x", 0), source.number("y", 0)}); });
  } else {
    // An empty attachment has neither region nor points. It still counts as the skin's own
    // version, so it hides the default skin's picture.
    require(type == "empty", "an attachment is of an unknown type");
  }
}

void readSlot(Source& source, SkeletonData& data) {
  SlotData& slot = declare(data.slots, source.text("name"));
  slot.bone = resolve(data.bones, source.text("bone"));
  SlotPose pose{source.number("red", 1), source.number("green", 1), source.number("blue", 1),
                source.number("alpha", 1)};
  slot.additive = meaningOf(source.text("blend"), kAdditive);
  source.list("attachments", [&] { readAttachment(source, data, slot); });
  // Read after the attachments, since it names one of them.
  pose.shown = resolveOptional(slot.attachments, source.text("shown"));
  data.setupPose.slots.push_back(pose);
}

std::shared_ptr<const SkeletonData> readSkeleton(Source& source, std::shared_ptr<const Atlas> atlas, float scale) {
  require(atlas != nullptr, "there is no atlas");
  require(source.number("version", 0) == kVersion, "the version is unknown");
  auto data = std::make_shared<SkeletonData>();
  data->atlas = std::move(atlas);
  data->scale = scale;
  source.list("skins", [&] { declare(data->skins, source.text("name")); });
  source.list("bones", [&] { readBone(source, *data); });
  source.list("slots", [&] { readSlot(source, *data); });
  source.list("animations", [&] { readAnimation(source, *data); });
  // Measured last, as it takes in the scale, the setup pose, the slots and every bone channel.
  data->reach = data->measureReach();
  require(data->reach < kMaxReach, "the skeleton is too large");
  return data;
}
}  // namespace

ReadResult readBinary(std::string_view bytes, std::shared_ptr<const Atlas> atlas, float scale) try {
  BinarySource source(bytes);
  auto data = readSkeleton(source, std::move(atlas), scale);
  // JSON needs no such test, since its parser refuses anything after the root value.
  require(source.isAtEnd(), "something follows the skeleton");
  return {std::move(data), {}};
} catch (const FormatError& error) {
  return {nullptr, error.what()};
}

ReadResult readJson(std::string_view text, std::shared_ptr<const Atlas> atlas, float scale) try {
  JsonSource source(text);
  return {readSkeleton(source, std::move(atlas), scale), {}};
} catch (const FormatError& error) {
  return {nullptr, error.what()};
}

}  // namespace skeleton
