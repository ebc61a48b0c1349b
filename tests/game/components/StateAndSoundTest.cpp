/*
 * Runs an actor that has a spine, a state and a sound component, and checks how they act on one
 * another. A state starts an animation and perhaps a sound, the end of the animation leads to the
 * next state, and the dead state takes the actor out of the scene. Sounds are observed through the
 * list of current playbacks, which also shows their volume and whether they are paused.
 */
#include "engine/audio/Audio.h"
#include "game/components/SoundTargetComponent.h"
#include "game/components/SpineComponent.h"
#include "game/components/StateComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/core/SoundUtils.h"
#include "support/GameTest.h"

namespace {
using engine::audio::getPlaybacks;
constexpr const char* kLoop = "CHARACTER/sfx_climb tree.mp3";

class StateAndSoundTest : public GameTest {
 protected:
  StateAndSoundTest() {
    auto* spine = _actor->addComponent<SpineComponent>();
    spine->addSpine("fendrel1_small");
    spine->selectSpine(0);
    _state->initComponent();
    _state->setStateInfo(State::Climb, {"climb", kLoop, true});
  }

  RefPtr<Node> _actor = scene()->createChild<Node>();
  SoundComponent* _sound = _actor->addComponent<SoundTargetComponent>();
  StateComponent* _state = _actor->addComponent<StateComponent>();
};

TEST_F(StateAndSoundTest, AStateLeadsToItsFollowUpAndDeathToRemoval) {
  _state->setStateInfo(State::Jump, {.animation = "jump", .next = State::Climb});
  _state->setStateInfo(State::Die, {.animation = "die", .next = State::Dead});
  _state->setState(State::Jump);
  ASSERT_TRUE(runUntil([&] { return _state->getState() == State::Climb; }));
  EXPECT_EQ(getPlaybacks().size(), 1u);

  _state->setState(State::Die);
  // Death is final: a later Climb must not take over, or its loop would be found playing below.
  _state->setState(State::Climb);
  run(30);
  EXPECT_TRUE(getPlaybacks().empty());
  // After 30 frames the death animation is still running, so the actor has to be there yet.
  EXPECT_FALSE(_actor->isRemoved());
  EXPECT_TRUE(runUntil([&] { return _actor->isRemoved(); }));
}

TEST_F(StateAndSoundTest, ADeathWithoutAnimationRemovesInTheNextTick) {
  _state->setStateInfo(State::Die, {.next = State::Dead});
  _state->setState(State::Die);
  run();
  EXPECT_TRUE(_actor->isRemoved());
}

TEST_F(StateAndSoundTest, SoundsFollowDistanceVolumeAndTheNode) {
  _actor->setPosition(engine::winSize().center() + Vec2{500, 0});
  _sound->playSound(kLoop, true);
  // Asking again for a loop that is playing adds no second playback.
  _sound->playSound(kLoop, true);
  ASSERT_EQ(getPlaybacks().size(), 1u);
  EXPECT_FLOAT_EQ(getPlaybacks().front().volume, 0.5f);

  _actor->setSuspended(true);
  SoundUtils::setSoundVolume(0.5f);
  broadcast(events::kUpdateSound);
  EXPECT_TRUE(getPlaybacks().front().paused);
  // The distance of 500 gives 0.5 and the sound setting another 0.5, so 0.5 * 0.5 = 0.25. The
  // change reaches a paused sound too.
  EXPECT_FLOAT_EQ(getPlaybacks().front().volume, 0.25f);

  _sound->playSound("sfx/sfx_lose.mp3");
  _actor->removeFromParent();
  _actor = nullptr;
  ASSERT_EQ(getPlaybacks().size(), 1u);
  // The loop ends with its node, while the one-shot effect outlives it and plays to its end.
  EXPECT_FALSE(getPlaybacks().front().loop);
  EXPECT_TRUE(runUntil([] { return getPlaybacks().empty(); }));
}
}  // namespace
