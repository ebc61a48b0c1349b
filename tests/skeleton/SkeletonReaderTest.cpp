/*
 * Holds the skeleton and atlas readers to the built sample rig: both forms must give equal poses,
 * cut files must fail, corrupt ones must fail or still play, and nonsense must be refused with an
 * error. Damage is always done to a copy of the rig's text, so each try differs from the good file
 * in one way. A result without data counts as a refusal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SampleRig.h"
#include "skeleton/Skeleton.h"
#include "skeleton/read/SkeletonReader.h"

namespace skeleton {
namespace {
constexpr float kTick = 1.0f / 60;

/// Whatever loads must also be safe to play.
void playEverything(const std::shared_ptr<const SkeletonData>& data) {
  // A refusal is a fair outcome for a corrupt file, so it ends the check without a failure.
  if (!data) return;
  Skeleton skeleton(data);
  for (const Animation& animation : data->animations) {
    // Looping with a listener takes in the completion path too, wherever a corrupted duration is
    // shorter than the step.
    skeleton.setAnimation(0, animation.name, true)->setCompleteListener([] {});
    skeleton.advance(0.4f);
    EXPECT_TRUE(std::isfinite(skeleton.getBounds().width));
  }
}

TEST(SkeletonReader, BothFormsGiveTheSamePosesAllWithinReach) {
  const SampleRig rig;
  ASSERT_TRUE(rig.data);
  const ReadResult json = readJson(rig.json, rig.atlas);
  ASSERT_TRUE(json.data) << json.error;
  Skeleton fromBinary(rig.data);
  Skeleton fromJson(json.data);
  for (const Animation& animation : rig.data->animations) {
    SCOPED_TRACE(animation.name);
    fromBinary.setAnimation(0, animation.name, false);
    ASSERT_TRUE(fromJson.setAnimation(0, animation.name, false));
    // Poses are compared before each step, so the 61 rounds cover time 0 as well as a full second.
    for (int tick = 0; tick <= 60; ++tick) {
      const engine::Rect bounds = fromBinary.getBounds();
      ASSERT_EQ(fromBinary.getFrame().pose, fromJson.getFrame().pose);
      ASSERT_EQ(bounds, fromJson.getBounds());
      // Takes the farthest side from the origin. A box at (-10, 0) of 20 by 40 gives 10, 40, 10
      // and 0, so the reach must be at least 40.
      ASSERT_LE(std::max({bounds.maxX(), bounds.maxY(), -bounds.x, -bounds.y}), rig.data->reach);
      fromBinary.advance(kTick);
      fromJson.advance(kTick);
    }
  }
}

TEST(SkeletonReader, FilesCutShortFail) {
  const SampleRig rig;
  ASSERT_TRUE(rig.data);
  for (size_t size = 0; size < rig.binary.size(); ++size) {
    EXPECT_FALSE(readBinary(rig.binary.substr(0, size), rig.atlas).data) << size;
  }
  // The JSON is cut at 0, 211, 422 and so on, not at every length as the binary is.
  for (size_t size = 0; size < rig.json.size(); size += 211) {
    EXPECT_FALSE(readJson(rig.json.substr(0, size), rig.atlas).data) << size;
  }
  // Stops one short, so nothing is claimed about a text that lacks only its last byte.
  for (size_t size = 0; size + 1 < rig.atlasText.size(); ++size) {
    EXPECT_FALSE(Atlas::parse(rig.atlasText.substr(0, size))) << size;
  }
}

TEST(SkeletonReader, ACorruptByteFailsOrStillPlays) {
  const SampleRig rig;
  for (const char byte : {'\x00', '\x01', '9', '-', '\xff'}) {
    // One byte is replaced and the length stays the same, so this finds bad values where the test
    // above finds missing ones.
    for (size_t at = 0; at < rig.binary.size(); ++at) {
      playEverything(readBinary(std::string(rig.binary).replace(at, 1, 1, byte), rig.atlas).data);
    }
    for (size_t at = 0; at < rig.atlasText.size(); ++at) {
      // The atlas may have been refused, so this also asks that readBinary copes without one.
      playEverything(readBinary(rig.binary, Atlas::parse(std::string(rig.atlasText).replace(at, 1, 1, byte))).data);
    }
  }
}

TEST(SkeletonReader, NonsenseIsRefusedWithAReason) {
  const auto atlas = Atlas::parse("density 1 end");
  // Wraps the fields in a document with one bone "a" and an animation of one second, so only the
  // fields are in question.
  const auto animation = [](const std::string& fields) {
    return R"({"version":1,"bones":[{"name":"a"}],"animations":[{"name":"x","duration":1,)" + fields + "}]}";
  };
  // Proves that the wrapper itself loads. Without this, the animation cases below could be refused
  // for a fault in the wrapper and still pass.
  ASSERT_TRUE(readJson(animation(R"("bones":[{"bone":"a","channel":"x","keys":[{}]}])"), atlas).data);
  const std::string cases[] = {
      std::string(200'000, '[') + std::string(200'000, ']'),
      R"({"version":2})",
      R"({"version":1,"bones":{}})",
      R"({"version":1,"bones":[{"name":"a","parent":"a"}]})",
      R"({"version":1,"bones":[{"name":"a"},{"name":"a"}]})",
      R"({"version":1,"bones":[{"name":"a","x":1e300}]})",
      R"({"version":1,"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","shown":"gone"}]})",
      R"({"version":1,"bones":[{"name":"a"}],
          "slots":[{"name":"s","bone":"a","attachments":[{"name":"p","type":"region","region":"gone"}]}]})",
      animation(R"("bones":[{"bone":"a","channel":"x","keys":[]}])"),
      animation(R"("bones":[{"bone":"a","channel":"x","keys":[{"time":1},{"time":0}]}])"),
      animation(R"("bones":[{"bone":"a","channel":"x","keys":[{"curve":"bezier"}]}])"),
      animation(R"("events":[{"time":2,"name":"never"}])"),
  };
  for (const std::string& text : cases) {
    const ReadResult result = readJson(text, atlas);
    // The message is cut to 200 characters because the first case alone is 400,000 long.
    EXPECT_TRUE(!result.data && !result.error.empty()) << text.substr(0, 200);
  }
  EXPECT_FALSE(readBinary("FSKL\xff\xff\xff\xff\xff\xff\x7f", atlas).data);
  EXPECT_FALSE(Atlas::parse("density 1 page p.png 8 8 region r 4 0 5 1 0 0 end"));
}
}  // namespace
}  // namespace skeleton
