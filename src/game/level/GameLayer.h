#pragma once

#include <optional>

#include "game/data/GameItem.h"
#include "game/level/StageHeader.h"
#include "game/level/StageTally.h"
#include "game/level/controls/StageControls.h"
#include "game/stages/StageData.h"
#include "game/ui/BaseLayer.h"
#include "sdk/cloud/Parameter.h"

class FollowNodeLayer;
class GameInventory;
class GamePhysicsWorld;
class MusicComponent;
class PlayerState;
class ResultDialog;
class StageMap;

/// The stage scene: it builds the current stage, steps its world, and keeps its rules of lives, time, winning and
/// losing. Start one with launchStage().
class GameLayer : public BaseLayer {
 public:
  static constexpr const char* kSceneName = "Game";
  enum class Result { Playing, Won, Lost };

  GameLayer();
  ~GameLayer() override;

  /// The stage scene on the layer stack, or null.
  static GameLayer* find();

  /// Throws when the stage cannot be built.
  bool init();
  const char* getSceneName() const override { return kSceneName; }
  void update(float dt) override;

  /// Whether a checkpoint could be set up where the hero stands.
  bool canUseSavePoint() const;
  /// While the window lacks the keys, a stage does not run for a player who is not there: where it comes to run, as
  /// when it shows, when a popup closes onto it or under a lesson that lets it run, it opens its pause popup if the
  /// player could press the pause button, and otherwise holds still until the player is back. A stage that has ended,
  /// and a lesson's stage, which hides the button and cannot be lost, play on. Kept from one stage to the next.
  static void setPlayerAway(bool away);

  /// Both count from 0.
  int getZone() const { return _zone; }
  int getStage() const { return _stage; }
  Result getResult() const { return _stageResult; }
  const StageTally& getTally() const { return _tally; }
  int getLives() const { return _lives; }
  float getTimeLeft() const { return _timeLeft; }
  /// Those that stand between the player and the star for defeating them all.
  int getEnemiesLeft() const;
  bool isItemBarOpen() const { return _itemBarOpen; }
  StageMap* getMap() const { return _mapRoot; }
  PlayerState* getPlayerState() const;
  Node* getControlNode() const { return _controls->getNode(); }

 protected:
  void onEnter() override;
  void onRemoved() override;

  // Building and running: GameLayer.cpp
  virtual void newTileMapObject(const Value& object, int zOrder);
  virtual void respawn();
  virtual void updateTime(float dt);
  /// Runs the clock alone, if it is on. True in the tick in which it reaches zero.
  bool countDown(float dt);
  void setLife(int lives);

  // What happens in play: GameLayerEvents.cpp
  virtual void onPlayerDead(const Value& payload);
  virtual void onPlayerTransformStart(const Value& payload);
  virtual void onPlayerTransformEnd(const Value& payload);
  /// Nothing, unless a subclass has a use for it.
  virtual void onPlayerOnLand(const Value& payload);
  virtual void onEnemyDead(const Value& payload);
  virtual void onUpdateScore(const Value& payload);
  virtual void onEarnGold(const Value& payload);
  virtual void onCheckPoint(const Value& payload);
  virtual void onLifeUp(const Value& payload);
  virtual void onEndPointStart(const Value& payload);
  virtual void onEndPointFinished(const Value& payload);
  virtual void onPauseGame(const Value& payload);
  virtual void onResumeGame(const Value& payload);
  virtual void sendAnalyticsDeadEvent();
  virtual void sendAnalyticsResetEvent();

  // The end, of which a stage has only one: GameLayerEnd.cpp
  virtual void winStage();
  virtual void loseStage();
  virtual void updateStageData();
  virtual void showCompletedDialog();

  ControlType _controlType;  ///< a subclass may choose another before init()

 private:
  void initPhysicsWorld();
  void initTiledMap();
  void initBackground();
  void initKeyListeners();
  void initUI();
  void initPlayer();
  void leaveGame();

  void subscribe();
  void applyPauses();
  /// True where the stage must not run now.
  bool waitForPlayer();
  void welcomePlayerBack();
  void openPauseDialog();
  void updateLineBar();
  /// The balance with this stage's coins in it.
  void showGold();
  void offerToContinue();
  bool useItem(GameItemType item);

  void endStage(Result result, const char* jingle, const char* skeleton, const char* animation);
  void saveProgress();
  void saveAsset();
  void showResult();
  void openCompletedDialog();
  void openFailureDialog();
  void openResultDialog(ResultDialog* dialog);
  sdk::Parameters newAnalyticsFinishedEvent() const;
  int getTrackingLevel() const;
  float getTimeUsed() const;

  int _zone = 0;
  int _stage = 0;
  Value _config;
  StageData _recordBefore;

  GamePhysicsWorld* _physicsWorld = nullptr;
  MusicComponent* _music = nullptr;
  FollowNodeLayer* _camera = nullptr;
  StageMap* _mapRoot = nullptr;
  Node* _hud = nullptr;
  GameInventory* _inventory = nullptr;
  std::optional<StageHeader> _header;
  std::optional<StageControls> _controls;

  Result _stageResult = Result::Playing;
  StageTally _tally;
  int _lives = 0;
  int _continueOffers = 0;
  std::optional<int> _goldBeforeStage;  ///< empty until the save can be read
  int _bankedCoins = 0;
  float _timeLeft = 0;
  bool _timerRunning = true;
  // Each stops the world. A popup, the third reason for a pause, suspends the whole scene.
  bool _itemBarOpen = false;
  bool _transforming = false;
  bool _heldForPlayer = false;  // suspended by the stage itself, which no one else does while it lies under a layer

  static inline bool _playerAway = false;
};
