#include "game/enemies/boss/GrokkarAnimation.h"

#include "game/components/ConfigComponent.h"
#include "game/components/PhysicsComponent.h"
#include "game/enemies/EnemySound.h"
#include "game/enemies/EnemyState.h"

void GrokkarAnimation::lazyInit() {
  _physics = sibling<PhysicsComponent>();
  _config = sibling<ConfigComponent>();
  _sound = sibling<EnemySound>();
  _state = sibling<EnemyState>();
  _sound->setSoundEffect("foot1", "BOSS/Grokkar_foot1.mp3");
  _sound->setSoundEffect("foot2", "BOSS/Grokkar_foot2.mp3");
  initWithSpine(format("boss%d", _config->getInt("weapon", 0)));
}

void GrokkarAnimation::onTrackEvent(int, const std::string&, const std::string& event) {
  if (event == "step1") _sound->play("foot1");
  if (event == "step2") _sound->play("foot2");
  if (event == "smoke") raiseDust();
}

void GrokkarAnimation::raiseDust() {
  const State state = _state->getState();
  if (state != State::Move && state != State::Back) return;
  const char* animation = state == State::Back ? "back_smoke" : "move_smoke";
  playEffectAt(*getOwner(), "boss_smoke", animation, getOwner()->getZOrder() + 1);
}
