/*
 * Loads one skeleton and turns it into posed figures for the sheet. A mix is split into animations
 * by animationsOf, and durationOf takes its length from the last of them. Both strip and portrait
 * choose times within that length and leave the rest to pose, which builds a new node for each
 * figure. The skeleton data is loaded once, in the constructor, and shared by all the poses.
 */
#include "Model.h"

#include <fnmatch.h>

#include <stdexcept>

#include "engine/files/Files.h"
#include "engine/nodes/DrawNode.h"
#include "engine/render/Quad.h"
#include "game/components/SpineManager.h"
#include "game/core/Utils.h"

namespace {
constexpr Color kBoxColor = Color::fromRgb(0xff2020);

std::string atlasOf(const std::string& skeleton, const Options& options) {
  if (!options.atlas.empty()) return options.atlas;
  // Without an --atlas, the skeleton's own atlas is used if there is one, and otherwise the
  // in-level one.
  return engine::files::exists(skeleton + ".atlas") ? skeleton : "ingame_anim";
}

void outlineBoxes(SpineNode& node) {
  auto* lines = node.createChild<engine::DrawNode>(1.0f);
  const auto outline = [&](const Rect& box, Color color) {
    lines->drawPolygon(engine::Quad::of({}, box).corners, color);
  };
  outline(node.getBounds(), engine::kWhite);
  for (const skeleton::SlotData& data : node.getData().slots) {
    const skeleton::Slot& slot = *node.findSlot(data.name);
    // Slots without bounds are passed over, and so are those whose attachment has a region, that
    // is, a picture. The attachment is looked at only after a box was found.
    if (const auto box = slot.getBounds(); box && !slot.getAttachment()->region) outline(*box, kBoxColor);
  }
}
}  // namespace

Model::Model(const std::string& name, const Options& options)
    : _name(name),
      _options(options),
      _data(SpineManager::_singleton->loadSkelData(name, atlasOf(name, options), options.scale)) {
  if (!_data) throw std::runtime_error("cannot load the skeleton " + name);
}

std::vector<std::string> Model::expand(const std::string& pattern) const {
  std::vector<std::string> names;
  for (const skeleton::Animation& animation : _data->animations) {
    if (fnmatch(pattern.c_str(), animation.name.c_str(), 0) == 0) names.push_back(animation.name);
  }
  // A mix such as move+tint matches no single animation name, so it passes through here unchanged
  // and is split later by animationsOf, which also throws if a name is unknown.
  return names.empty() ? std::vector{pattern} : names;
}

std::vector<Sheet::Figure> Model::strip(const std::string& mix) const {
  std::vector<Sheet::Figure> frames;
  Rect room;
  // Starts below zero so that events at time 0 go to the first frame. Each later frame takes the
  // events after the previous time, up to and including its own.
  float before = -1;
  for (int frame = 0; frame < _options.frames; ++frame) {
    // Eight frames of a 1.4 s animation stand 0.2 s apart, from 0 to 1.4. The max keeps a single
    // frame from dividing by zero; it shows time 0.
    const float time = durationOf(mix) * (static_cast<float>(frame) / std::max(_options.frames - 1, 1));
    Sheet::Figure& figure = frames.emplace_back(pose(mix, time));
    figure.caption = format("%.2f", time);
    for (const skeleton::Animation* animation : animationsOf(mix)) {
      for (const auto& event : animation->events) {
        if (event.time > before && event.time <= time) figure.caption += " " + event.name;
      }
    }
    room = room.united(figure.box);
    before = time;
  }
  // All frames get the room of the largest extent, so they stand evenly spaced along the strip.
  for (Sheet::Figure& figure : frames) figure.box = room;
  return frames;
}

Sheet::Figure Model::portrait(const std::string& mix) const { return pose(mix, durationOf(mix) / 2); }

std::vector<const skeleton::Animation*> Model::animationsOf(const std::string& mix) const {
  std::vector<const skeleton::Animation*> animations;
  for (const std::string& name : Utils::parseString(mix, '+')) {
    animations.push_back(_data->findAnimation(name));
    if (!animations.back()) throw std::runtime_error(_name + " has no animation " + name);
  }
  return animations;
}

// An empty mix has no last animation to ask, hence the test before back().
float Model::durationOf(const std::string& mix) const { return mix.empty() ? 0 : animationsOf(mix).back()->duration; }

Sheet::Figure Model::pose(const std::string& mix, float time) const {
  SpineNode* node = SpineNode::createWithSpinData(_data);
  if (!_options.skin.empty() && !node->setSkin(_options.skin)) {
    throw std::runtime_error(_name + " has no skin " + _options.skin);
  }
  node->setTwoColorTint(true);
  int track = 0;
  for (const skeleton::Animation* animation : animationsOf(mix)) {
    // Animations shorter than the topmost one loop to fill its time. The topmost does not, so at
    // its full duration it shows its end and not its start again.
    node->setAnimation(track++, animation->name, animation->duration < durationOf(mix));
  }
  node->advance(time);
  // Comes after advance, so that the outlines fit the pose at this time.
  if (_options.boxes) outlineBoxes(*node);
  return {node, node->getBounds(), _name};
}
