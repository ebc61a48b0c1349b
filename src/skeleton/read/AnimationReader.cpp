/*
 * Turns one animation record into channels, each joining a bone or slot index and a pose field to
 * a timeline of keys. Names become indices while reading, and a bad name, order or count throws,
 * which abandons the whole skeleton.
 */
#include "skeleton/read/AnimationReader.h"

#include "skeleton/read/Names.h"

namespace skeleton {
namespace {
using Curve = Timeline::Curve;

// A curve left out of JSON reads as empty text and so as linear, though a default-made key is
// stepped.
constexpr std::pair<std::string_view, Curve> kCurves[] = {
    {"", Curve::Linear}, {"linear", Curve::Linear}, {"stepped", Curve::Stepped}, {"bezier", Curve::Bezier}};

constexpr std::pair<std::string_view, float BonePose::*> kBoneChannels[] = {{"x", &BonePose::x},
                                                                            {"y", &BonePose::y},
                                                                            {"rotation", &BonePose::rotation},
                                                                            {"scaleX", &BonePose::scaleX},
                                                                            {"scaleY", &BonePose::scaleY}};

constexpr std::pair<std::string_view, float SlotPose::*> kSlotChannels[] = {
    {"red", &SlotPose::red},          {"green", &SlotPose::green},     {"blue", &SlotPose::blue},
    {"alpha", &SlotPose::alpha},      {"darkRed", &SlotPose::darkRed}, {"darkGreen", &SlotPose::darkGreen},
    {"darkBlue", &SlotPose::darkBlue}};

/// Appends a key or an event, which may not come before the last one.
template <class Timed>
Timed& appendTimed(Source& source, std::vector<Timed>& items) {
  const float time = source.number("time", 0);
  // This runs before the append, so `back()` is still the previous item. After 0.5 another 0.5
  // passes and 0.4 does not; a first time may be 0 but not negative.
  require(time >= (items.empty() ? 0 : items.back().time), "times are out of order");
  items.emplace_back().time = time;
  return items.back();
}

Timeline readKeys(Source& source, const std::function<void(Timeline::Key&)>& readKey) {
  Timeline timeline;
  source.list("keys", [&] { readKey(appendTimed(source, timeline.keys)); });
  // `Timeline::at` reads the first and last key without asking whether there are any.
  require(!timeline.keys.empty(), "a channel has no keys");
  timeline.keys.shrink_to_fit();  // a stage keeps some thousands of these for as long as it lasts
  return timeline;
}

Timeline readValues(Source& source) {
  return readKeys(source, [&](Timeline::Key& key) {
    key.value = source.number("value", 0);
    key.curve = meaningOf(source.text("curve"), kCurves);
    int handles = 0;
    // Each handle is a bare number, hence the null key. The first one leaves, and any later one
    // overwrites `arriving`, until the count check refuses a third.
    source.list("handles", [&] { (handles++ == 0 ? key.leaving : key.arriving) = source.number(nullptr, 0); });
    require(handles == (key.curve == Curve::Bezier ? 2 : 0), "a curve has the wrong number of handles");
  });
}

Timeline readAttachmentNames(Source& source, const SlotData& slot) {
  return readKeys(source, [&](Timeline::Key& key) {
    // The index travels as a float, which holds -1 to 1023 exactly. An empty name gives -1 and
    // hides the slot. The curve stays stepped, so no index between two keys ever appears.
    key.value = static_cast<float>(resolveOptional(slot.attachments, source.text("name")));
  });
}
}  // namespace

void readAnimation(Source& source, SkeletonData& data) {
  Animation& animation = declare(data.animations, source.text("name"));
  animation.duration = source.number("duration", 0);
  require(animation.duration >= 0, "a duration is negative");
  source.list("bones", [&] {
    const int bone = resolve(data.bones, source.text("bone"));
    // Braces evaluate from left to right, so the channel's word is read before its keys, as the
    // binary form needs.
    animation.bones.push_back({bone, meaningOf(source.text("channel"), kBoneChannels), readValues(source)});
  });
  source.list("slots", [&] {
    const int slot = resolve(data.slots, source.text("slot"));
    animation.slots.push_back({slot, meaningOf(source.text("channel"), kSlotChannels), readValues(source)});
  });
  source.list("attachments", [&] {
    const int slot = resolve(data.slots, source.text("slot"));
    animation.attachments.push_back({slot, &SlotPose::shown, readAttachmentNames(source, data.slots[slot])});
  });
  source.list("events", [&] {
    Animation::Event& event = appendTimed(source, animation.events);
    // The duration has to be read before the events for this test. An event exactly at the end is
    // allowed.
    require(event.time <= animation.duration, "an event comes after the end");
    event.name = source.text("name");
  });
  animation.bones.shrink_to_fit();
  animation.slots.shrink_to_fit();
  animation.attachments.shrink_to_fit();
  animation.events.shrink_to_fit();
}

}  // namespace skeleton
