/*
 * Builds the scene of the stage chosen in StageManager, runs it tick by tick and takes it down.
 * init() makes the physics world, the map, the backdrop, the interface and then the hero, since
 * later steps use what earlier ones made. Each tick steps the physics, then refreshes the controls
 * and the progress bar, and last runs the clock, which may lose the stage. After a death,
 * respawn() builds the map and hero again within the same scene. Leaving drops the event listeners
 * and the world.
 */
#include "game/level/GameLayer.h"

#include <array>
#include <stdexcept>

#include "engine/files/Settings.h"
#include "game/components/MusicComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/enemies/EnemyManager.h"
#include "game/level/AdSlot.h"
#include "game/level/FollowNodeLayer.h"
#include "game/level/GameInventory.h"
#include "game/level/StageBackground.h"
#include "game/level/StageMap.h"
#include "game/physics/GamePhysicsWorld.h"
#include "game/player/Player.h"
#include "game/player/PlayerState.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/stages/StageManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"
#include "game/ui/UIManager.h"

namespace {
// Without a life gained, the first death leaves 1 and respawns the hero, and the second leaves 0
// and ends in an offer to continue or a loss.
constexpr int kStartingLives = 2;
constexpr float kItemBarDrop = 160;  // below the top of the window

// Ordered by the map's zone number, which counts from 1, so zone 10 plays the last tune. The
// length is also the highest zone that initBackground() accepts.
constexpr std::array kZoneMusic{"BG/bgm_zone dong co.mp3", "BG/BGM_zone sa mac.mp3",  "BG/bgm_zone rung ram.mp3",
                                "BG/bgm_underground.mp3",  "BG/bgm_zone_nui_lua.mp3", "BG/BGM_zone dark night.mp3",
                                "BG/bgm_zone ruin.mp3",    "BG/bgm_zone ice.mp3",     "BG/BGM_zone_nha_ma.mp3",
                                "BG/BGM_zone tren may.mp3"};
}  // namespace

GameLayer::GameLayer()
    : _controlType(engine::settings::getInt("control_type", 0) == 0 ? ControlType::Dpad : ControlType::Stick) {
  EnemyManager::getInstance()->player = nullptr;  // until this stage has a hero of its own
  subscribe();
}

// A second run after onRemoved(), but the only one for a scene that was never removed from the
// stack.
GameLayer::~GameLayer() { leaveGame(); }

GameLayer* GameLayer::find() { return dynamic_cast<GameLayer*>(layers().getLayerByName(kSceneName)); }

bool GameLayer::init() {
  setName(getSceneName());
  pelmora::admob::loadBanner();
  pelmora::admob::loadInterstitial(kStageInterstitialSlot);
  pelmora::admob::loadRewarded(kContinueVideoSlot);

  StageManager& stages = *StageManager::_singleton;
  _zone = stages.currentZone;
  _stage = stages.currentStage;
  _config = stages.getStageConfig(_zone, _stage);
  // Copied before play, so that the completed dialog can still compare with the old record after a
  // win has stored a better one.
  _recordBefore = stages.getStageData(_zone, _stage);
  // With 0 or less the stage has no clock: no time is shown and it cannot time out.
  _timeLeft = _config.at("stageTime").asFloat();
  Analytics::Property::setCurrentLevel(getTrackingLevel());
  const TiledMapInfo* mapInfo = stages.getTileMap(_zone, _stage);
  if (!mapInfo) throw std::runtime_error(stages.describeUnreadableMap(_zone, _stage));

  BaseComponent::startMapInit();  // until the scene is entered
  _music = addComponent<MusicComponent>();
  setUpdateEnabled(true);
  _camera = createChild<FollowNodeLayer>();
  _mapRoot = create<StageMap>(mapInfo);
  _camera->addChild(_mapRoot, 1);
  const Size mapSize = _mapRoot->getContentSize();
  // The camera stops at the edges of this size. In a window and layer 640 px high, a map of 520 px
  // would otherwise be held 120 px up; with the height raised to 640 it stays at 0.
  _camera->setContentSize({mapSize.width, std::max(mapSize.height, getContentSize().height)});

  initPhysicsWorld();
  initTiledMap();
  initBackground();
  initKeyListeners();
  initUI();
  initPlayer();
  // Comes after initUI(), because it writes to the header, which is empty until then.
  setLife(kStartingLives);
  return true;
}

// Every body built from here on joins this world.
void GameLayer::initPhysicsWorld() { _physicsWorld = new GamePhysicsWorld(); }

// The bound call is still virtual, so a subclass that overrides newTileMapObject() receives the
// objects.
void GameLayer::initTiledMap() { _mapRoot->build(std::bind_front(&GameLayer::newTileMapObject, this)); }

void GameLayer::newTileMapObject(const Value& object, int zOrder) { _mapRoot->addObject(object, zOrder); }

void GameLayer::initBackground() {
  const int zone = StageManager::getZoneBG(_mapRoot->getInfo());
  if (zone < 1 || zone > std::ssize(kZoneMusic)) throw std::runtime_error(format("\"zoneIndex\" %d is no zone", zone));
  _camera->addChild(
      create<StageBackground>(zone, StageManager::getStageBG(_mapRoot->getInfo()), _mapRoot->getContentSize()), -1);
  _music->playMusics(kZoneMusic[zone - 1]);
}

// The Back key presses the pause button, which initUI() makes the back button. Unlike the menus, a stage hears it
// during the tutorial too.
void GameLayer::initKeyListeners() {
  engine::KeyListener keys;
  keys.onReleased = [this](engine::Key key) { return key == engine::Key::Back && onBackPressed(); };
  addKeyListener(std::move(keys));
}

void GameLayer::initUI() {
  _hud = create<Node>();
  addChild(_hud, 1, "layerUI");
  UIManager::_singleton->loadScene(getSceneName(), _hud);
  _controls.emplace(*this, _controlType);

  _header.emplace(*this, _mapRoot->hasBoss());
  showGold();
  _header->showScore(_tally.score);
  if (_timeLeft > 0) _header->showTime(_timeLeft);

  // Kept because its state matters beyond the tap: endStage() disables it, and waitForPlayer()
  // lets the stage run on while it is hidden or disabled.
  _backButton = onClick("pauseButton", [this] {
    ui::playClickSound();
    openPauseDialog();
  });

  const auto canUse = [this](GameItemType item) { return item != GameItemType::CheckPoint || canUseSavePoint(); };
  _inventory = create<GameInventory>(canUse, std::bind_front(&GameLayer::useItem, this));
  _inventory->setPosition(getContentSize().toVec2() - Vec2{0, kItemBarDrop});
  Node* inventoryLayer = create<Node>();
  inventoryLayer->addChild(_inventory, 1, "inventory");
  _hud->addChild(inventoryLayer, 1, "inventoryLayer");
}

void GameLayer::initPlayer() {
  Node* player = _mapRoot->getPlayer();
  buildPlayer(player);
  EnemyManager::getInstance()->player = player;
  _camera->setFollow(player);
}

// Score, tally and time left carry over. Map building is closed off here, not in onEnter(),
// because the scene has already been entered.
void GameLayer::respawn() {
  BaseComponent::startMapInit();
  initTiledMap();
  initPlayer();
  BaseComponent::endMapInit();
  // A death may cut a transformation short, and the flag would then keep the new world paused.
  _transforming = false;
  applyPauses();
}

void GameLayer::onEnter() {
  _heldForPlayer = false;  // whoever let the stage run, it runs
  BaseComponent::endMapInit();
  _controls->update(*getPlayerState());
  updateLineBar();
}

// Does not wait for the destructor, since popup callbacks hold references that can keep the scene
// alive after its removal.
void GameLayer::onRemoved() { leaveGame(); }

void GameLayer::leaveGame() {
  BroadcastEvent::getInstance()->removeListener(this);
  // A replay builds the next scene before it removes this one.
  EnemyManager& enemies = *EnemyManager::getInstance();
  if (_mapRoot && enemies.player == _mapRoot->getPlayer()) enemies.player = nullptr;
  // Cleared as it is taken, so that a second run finds no world to destroy.
  if (_physicsWorld) std::exchange(_physicsWorld, nullptr)->destroyWorld();
}

// The physics goes before the clock: if its step wins the stage, the timer is already off and the
// same tick cannot lose it.
void GameLayer::update(float dt) {
  if (waitForPlayer()) return;
  _tally.playTime += dt;
  _physicsWorld->update(dt);
  _controls->update(*getPlayerState());
  updateLineBar();
  updateTime(dt);
}

void GameLayer::updateLineBar() { _header->showProgress(_mapRoot->getProgress()); }

void GameLayer::updateTime(float dt) {
  // Tested before countDown() changes the time left. The whole tick is added: with 0.01 s left and
  // a tick of 0.016 s, this grows by 0.016 while the clock stops at 0.
  if (_timerRunning && _timeLeft > 0) _tally.timerElapsed += dt;
  if (countDown(dt)) loseStage();
}

bool GameLayer::countDown(float dt) {
  // Once the clock stands at 0 this returns false, so the time-out is reported in one tick only.
  if (!_timerRunning || _timeLeft <= 0) return false;
  _timeLeft = std::max(0.0f, _timeLeft - dt);
  _header->showTime(_timeLeft);
  return _timeLeft <= 0;
}

void GameLayer::setLife(int lives) {
  _lives = lives;
  _header->showLives(lives);
}

bool GameLayer::canUseSavePoint() const { return getPlayerState()->isOnStaticGround(); }

// Nothing holds this at 0, and a respawn does not reset the kills, so test for 0 or less, as
// updateStageData() does.
int GameLayer::getEnemiesLeft() const { return _mapRoot->getCountedEnemies() - _tally.kills; }

// Looked up on each call, as respawn() builds the map again and a stored pointer could outlive its
// hero.
PlayerState* GameLayer::getPlayerState() const { return _mapRoot->getPlayer()->getComponent<PlayerState>(); }

// Zone and stage count from 0 here but from 1 in tracking: the very first stage is passed on as
// (1, 1).
int GameLayer::getTrackingLevel() const { return StageManager::trackingLevel(_zone + 1, _stage + 1); }
