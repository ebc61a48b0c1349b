/*
 * Checks skeleton animation at three depths: the cache of loaded skeleton data, a single node that
 * plays it, and the component that keeps several forms side by side. The fixture writes two small
 * rigs as assets, and the tests load them by name and run frames until animations end or fire
 * events. Much of it concerns lifetime, such as data purged while in use or a node removed by its
 * own listener.
 */
#include "game/components/SpineComponent.h"
#include "game/components/SpineManager.h"
#include "support/GameTest.h"

namespace {
/// A triangular body box that "walk" lifts by 100 in its one second, and "swing" with an event half way.
std::string rigWith(const std::string& animation) {
  // A coordinate left out counts as 0, so the corners are (-5, 0), (5, 0) and (0, 20), and the box
  // is {-5, 0, 10, 20}.
  return R"({"version": 1, "bones": [{"name": "root"}],
    "slots": [{"name": "body_box", "bone": "root", "shown": "box", "attachments": [
      {"name": "box", "type": "box", "points": [{"x": -5}, {"x": 5}, {"y": 20}]}]}],
    "animations": [
      {"name": "walk", "duration": 1, "bones": [{"bone": "root", "channel": "y", "keys": [{}, {"time": 1, "value": 100}]}]},
      {"name": "swing", "duration": 0.5, "events": [{"time": 0.25, "name": "hit"}, {"time": 0.25, "name": "echo"}]},
      {"name": ")" +
         animation + R"("}]})";
}

class SpineComponentTest : public GameTest {
 protected:
  SpineComponentTest() {
    writeAsset("ingame_anim.atlas", "density 1 end");
    writeAsset("small.json", rigWith("squeak"));
    writeAsset("big.json", rigWith("roar"));
  }

  // Both rigs have "walk" and "swing" but just one has "roar", so a test can also ask the pair for
  // a name they do not share.
  void addForms() {
    _view->addSpine("big");
    _view->addSpine("small", 0);
    _view->selectSpine(0);
  }

  SpineManager& _manager = *SpineManager::_singleton;
  // Declared before _view, whose initializer needs it. This reference keeps the node alive even
  // when it leaves the scene.
  RefPtr<Node> _owner = scene()->createChild<Node>();
  SpineComponent* _view = _owner->addComponent<SpineComponent>();
};

TEST_F(SpineComponentTest, TheCacheSharesDataPrefersBinaryAndKeepsOnlyWhatIsUsed) {
  // Weak pointers watch the data without owning it, so an entry dropped from the cache can expire.
  // The scale is part of what tells entries apart, while the atlas is shared between scales.
  const std::weak_ptr data = _manager.loadSkelData("small", "ingame_anim", 1);
  const std::weak_ptr half = _manager.loadSkelData("small", "ingame_anim", 0.5f);
  EXPECT_EQ(&_view->addSpine("small")->getData(), data.lock().get());
  EXPECT_NE(half.lock(), data.lock());
  EXPECT_EQ(half.lock()->atlas, data.lock()->atlas);
  _manager.removeUnused();
  EXPECT_TRUE(half.expired());
  EXPECT_EQ(_manager.loadSkelData("small", "ingame_anim", 1), data.lock());

  // The intact big.json is still there, but the .skel file takes precedence, and its four bytes do
  // not make a skeleton, so the load fails instead of falling back.
  writeAsset("big.skel", "FSKL");
  EXPECT_FALSE(SpineComponent::newAnim("big"));
  EXPECT_FALSE(_manager.newAnim("small", "no_atlas", 1));
}

TEST_F(SpineComponentTest, AMissingSkeletonAndAPurgeUnderALiveOneAreHarmless) {
  EXPECT_FALSE(_view->addSpine("missing"));
  _view->selectSpine(0);
  EXPECT_FALSE(_view->setAnimation("walk", true));
  EXPECT_EQ(_view->getBoudingBox(), Rect{});
  EXPECT_EQ(_view->getBodyBox(), Rect{});

  addForms();
  EXPECT_EQ(_view->getBodyBox(), (Rect{-5, 0, 10, 20}));
  _view->setAnimation("walk", false);
  _view->setPosition({7, 0});
  _manager.purgeCache();
  runSeconds(2);
  EXPECT_EQ(_view->getBodyBox(), (Rect{-5, 100, 10, 20}));
  // The body box ignores the position of the view and the bounding box includes it: -5 + 7 = 2.
  // The height of 100 is the end of "walk", which lasts 1 of the 2 seconds.
  EXPECT_EQ(_view->getBoudingBox(), (Rect{2, 100, 10, 20}));
}

TEST_F(SpineComponentTest, ANodeGivenAnotherSkeletonPlaysThatOneAndLetsGoOfItsOwn) {
  const RefPtr<SpineNode> node = _manager.newAnim("small", "ingame_anim", 1);
  const std::weak_ptr small = _manager.loadSkelData("small", "ingame_anim", 1);
  const std::shared_ptr big = _manager.loadSkelData("big", "ingame_anim", 1);
  scene()->addChild(node);
  const skeleton::Slot* box = node->findSlot("body_box");
  std::vector<std::string> heard;
  node->setAnimation(0, "swing", false)->setEventListener([&](const std::string& event) {
    // Swaps the skeleton while its own event is being delivered. "echo" is due at the same moment
    // as "hit" and must be dropped with the old track.
    node->setSpineData(big);
    heard.push_back(event);
  });
  _manager.purgeCache();
  // After the purge the node is the sole owner, so the swap in the listener has to release the old
  // data.
  EXPECT_EQ(small.use_count(), 1);
  run(20);
  EXPECT_EQ(heard, std::vector<std::string>{"hit"}) << "the swing ends with the skeleton that played it";
  EXPECT_TRUE(small.expired());
  EXPECT_EQ(big.use_count(), 2);
  EXPECT_FALSE(node->getCurrent(0));
  EXPECT_TRUE(node->setAnimation(0, "roar", false));
  EXPECT_FALSE(node->hasAnimation("squeak"));

  // The slot was looked up before the swap, so the pointer has to stay valid across setSpineData.
  EXPECT_EQ(box->getBounds(), (Rect{-5, 0, 10, 20}));
  // Null is ignored, and the node keeps the data it has.
  node->setSpineData(nullptr);
  EXPECT_EQ(&node->getData(), big.get());
}

TEST_F(SpineComponentTest, AllFormsPlayInStepButOnlyTheCurrentOneIsHeard) {
  addForms();
  int events = 0;
  int cycles = 0;
  _view->setAnimation(
      "swing", true, [&](const std::string&) { ++events; }, [&] { ++cycles; });
  EXPECT_FALSE(_view->setAnimation("roar", true));
  run(20);
  _view->selectSpine(1);
  _view->updateTrack(0, "walk", 0);
  _view->updateTrack(0, "swing", 2);
  run(21);
  // Taking a frame as 1/60 s and the last argument of updateTrack as a speed, 20 frames reach 0.33
  // s and 21 more at double speed reach 1.03 s. That passes 0.25 and 0.75 with two events apiece,
  // and the ends at 0.5 and 1.0. The update for "walk" must not touch the track, which plays
  // "swing".
  EXPECT_EQ(events, 4);
  EXPECT_EQ(cycles, 2);
  EXPECT_EQ(_view->getTrackInfo(0), _view->getSpines()[1]->getCurrent(0));
}

TEST_F(SpineComponentTest, HandsLoopOnlyWithTheBodyAndAMissingOneClearsThem) {
  addForms();
  for (const bool bodyLoops : {false, true}) {
    _view->setAnimation("walk", bodyLoops);
    ASSERT_TRUE(_view->setHandAnimation("swing", true));
    // The hands ask to loop both times, but the body decides.
    EXPECT_EQ(_view->getTrackInfo(SpineComponent::kHandTrack)->isLooping(), bodyLoops);
  }
  EXPECT_FALSE(_view->setHandAnimation("missing", true));
  EXPECT_FALSE(_view->getTrackInfo(SpineComponent::kHandTrack));
}

TEST_F(SpineComponentTest, AListenerMayRemoveItsNodeWhichThenHearsNothingMore) {
  addForms();
  std::string heard;
  _view->setAnimation("swing", true, [&](const std::string& event) {
    // The fixture's reference is given up as the node leaves its parent, so the node may go while
    // its listener is still running. Neither "echo" nor a later loop may be heard after that.
    std::exchange(_owner, nullptr)->removeFromParent();
    heard += event;
  });
  runSeconds(1);
  EXPECT_EQ(heard, "hit");
}
}  // namespace
