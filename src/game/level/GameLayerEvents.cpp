#include "engine/widgets/Button.h"
#include "game/components/ConfigComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/data/Commons.h"
#include "game/enemies/EnemyType.h"
#include "game/level/GameLayer.h"
#include "game/level/StageMap.h"
#include "game/level/popups/PauseLayer.h"
#include "game/level/popups/TryAgainDialog1.h"
#include "game/level/popups/TryAgainDialog2.h"
#include "game/objects/items/MushroomTransform.h"
#include "game/objects/items/StarPhysics.h"
#include "game/physics/GamePhysicsWorld.h"
#include "game/player/PlayerState.h"
#include "game/services/Analytics.h"
#include "game/ui/LayerManager.h"

namespace {
constexpr int kTileWidth = 52;
constexpr float kVictorSafeSeconds = 1000;  // the boss's last shots must not kill the winner
}  // namespace

void GameLayer::subscribe() {
  const auto listen = [this](const char* event, void (GameLayer::*handler)(const Value&)) {
    BroadcastEvent::getInstance()->addListener(
        event, [this, handler](const std::string&, const Value& payload) { (this->*handler)(payload); }, this);
  };
  listen(events::kPlayerDead, &GameLayer::onPlayerDead);
  listen(events::kPlayerTransformStart, &GameLayer::onPlayerTransformStart);
  listen(events::kPlayerTransformEnd, &GameLayer::onPlayerTransformEnd);
  listen(events::kPlayerOnLand, &GameLayer::onPlayerOnLand);
  listen(events::kEnemyDie, &GameLayer::onEnemyDead);
  listen(events::kUpdateScore, &GameLayer::onUpdateScore);
  listen(events::kEarnCoin, &GameLayer::onEarnGold);
  listen(events::kLifeUp, &GameLayer::onLifeUp);
  listen(events::kCheckPoint, &GameLayer::onCheckPoint);
  listen(events::kEndPointStart, &GameLayer::onEndPointStart);
  listen(events::kEndPointFinished, &GameLayer::onEndPointFinished);
  listen(events::kPauseGame, &GameLayer::onPauseGame);
  listen(events::kResumeGame, &GameLayer::onResumeGame);
}

void GameLayer::onPlayerDead(const Value&) {
  // A fall behind the result's banner costs no life and rebuilds nothing.
  if (_stageResult != Result::Playing) return;
  ++_tally.deaths;
  sendAnalyticsDeadEvent();
  setLife(_lives - 1);
  _lives > 0 ? respawn() : offerToContinue();
}

void GameLayer::offerToContinue() {
  const auto resume = [self = RefPtr(this)] {
    if (self->isRemoved() || self->_stageResult != Result::Playing) return;
    self->setLife(1);
    self->respawn();
  };
  const auto giveUp = [self = RefPtr(this)] {
    if (!self->isRemoved()) self->loseStage();
  };
  ++_continueOffers;
  if (_continueOffers == 1) {
    layers().pushLayer(create<TryAgainDialog1>(resume, giveUp), true);
  } else if (_continueOffers == 2 && TryAgainDialog::ownsExtraLife()) {
    layers().pushLayer(create<TryAgainDialog2>(resume, giveUp), true);
  } else {
    loseStage();
  }
}

void GameLayer::onEnemyDead(const Value& payload) {
  ++_tally.kills;
  if (payload["type"].asInt() != static_cast<int>(EnemyType::Grokkar)) return;
  getPlayerState()->setInvincible(true, kVictorSafeSeconds, false);
  winStage();
}

void GameLayer::onUpdateScore(const Value& payload) {
  const int points = payload.at("score").asInt();
  _tally.score += points;
  _header->showScore(_tally.score);
  if (!payload.contains("effect")) return;
  const Value& point = payload["effect"]["point"];
  _mapRoot->showScore(points, point.isNull() ? std::nullopt : std::optional(ConfigComponent::pointFromValue(point)));
}

void GameLayer::onEarnGold(const Value&) {
  ++_tally.coins;
  showGold();
}

void GameLayer::showGold() {
  // A balance that cannot be read now is no number, and is read again with the next coin. Whatever was banked of this
  // stage's coins is in it already, stored or waiting to be added.
  if (!_goldBeforeStage) {
    const std::optional<int> balance = Commons::getBalance(SaveKey::Gold);
    if (balance) _goldBeforeStage = *balance - _bankedCoins;
  }
  _header->showGold(_goldBeforeStage ? std::optional(*_goldBeforeStage + _tally.coins) : std::nullopt);
}

void GameLayer::onLifeUp(const Value&) {
  setLife(_lives + 1);
  _tally.lifeUpTaken = true;
}

void GameLayer::onCheckPoint(const Value& payload) {
  _mapRoot->setRespawnPoint({payload.at("x").asFloat(), payload.at("y").asFloat()});
}

void GameLayer::onEndPointStart(const Value&) { _timerRunning = false; }

void GameLayer::onEndPointFinished(const Value&) { winStage(); }

void GameLayer::onPlayerTransformStart(const Value&) {
  _transforming = true;
  _mapRoot->setFrozenAroundPlayer(true);
  applyPauses();
}

void GameLayer::onPlayerTransformEnd(const Value&) {
  _transforming = false;
  _mapRoot->setFrozenAroundPlayer(false);
  applyPauses();
}

void GameLayer::onPlayerOnLand(const Value&) {}

void GameLayer::onPauseGame(const Value&) {
  _itemBarOpen = true;
  applyPauses();
}

void GameLayer::onResumeGame(const Value&) {
  _itemBarOpen = false;
  applyPauses();
}

void GameLayer::applyPauses() {
  _itemBarOpen || _transforming ? _physicsWorld->pause() : _physicsWorld->resume();
  getControlNode()->setSuspended(_itemBarOpen);
  _mapRoot->setSuspended(_itemBarOpen);
}

void GameLayer::setPlayerAway(bool away) {
  _playerAway = away;
  GameLayer* stage = find();
  if (stage && away) stage->waitForPlayer();
  if (stage && !away) stage->welcomePlayerBack();
}

// Every moment at which the clock could run passes here, whatever brought it about. The button says whether there is
// a pause to give: an ended stage has disabled it, and a lesson's stage hides it.
bool GameLayer::waitForPlayer() {
  if (!_playerAway || !isTicking() || !_backButton->isVisible() || !_backButton->isEnabled()) return false;
  if (layers().getTopLayer() == this) {
    openPauseDialog();  // without the button's click, which no one pressed
  } else {
    // A layer above lets the stage run, and has a way on that the player may still need, so it stays.
    _heldForPlayer = true;
    setSuspended(true);
  }
  return true;
}

void GameLayer::welcomePlayerBack() {
  if (std::exchange(_heldForPlayer, false)) setSuspended(false);
}

void GameLayer::openPauseDialog() {
  saveAsset();
  layers().pushLayer(create<PauseLayer>([self = RefPtr(this)] { self->sendAnalyticsResetEvent(); }), true);
}

bool GameLayer::useItem(GameItemType item) {
  switch (item) {
    case GameItemType::Star:
      StarPhysics::active(_mapRoot->getPlayer(), StarPhysics::kConfiguredTime);
      return true;
    case GameItemType::Mushroom:
      MushroomTransform::active(_mapRoot->getPlayer());
      return true;
    case GameItemType::CheckPoint:
      return canUseSavePoint() && _mapRoot->placeAtPlayer(ObjectType::CheckPoint);
    default:
      return false;
  }
}

void GameLayer::sendAnalyticsDeadEvent() {
  Analytics::Event::playerDied(static_cast<int>(_mapRoot->getPlayer()->getPosition().x) / kTileWidth + 1);
}

void GameLayer::sendAnalyticsResetEvent() { Analytics::Event::restartLevel(_lives); }
