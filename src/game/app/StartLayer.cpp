/*
 * Shows the title while the game's data loads, then lets a tap lead on. init() puts up the prompts
 * and sends a first job to the I/O worker; startLoading() follows with the main data and, for a
 * returning player, the menus. Both loads end in nextStep(), which swaps the loading prompt for
 * the start prompt once none is pending. The worker's callbacks hold the layer by a RefPtr, so it
 * lives until they have run.
 */
#include "game/app/StartLayer.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/threads/Worker.h"
#include "engine/widgets/Widget.h"
#include "game/core/SoundUtils.h"
#include "game/data/ConfigManager.h"
#include "game/data/DailyTaskManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/LanguageManager.h"
#include "game/data/Milestones.h"
#include "game/data/SaveManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/objects/ObjectManager.h"
#include "game/services/Analytics.h"
#include "game/stages/StageManager.h"
#include "game/ui/Loading.h"
#include "game/ui/Navigation.h"
#include "game/ui/Style.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kStartingGold = 5000;
constexpr float kPromptY = 165;
constexpr float kPromptFontSize = 40;
constexpr float kPromptCycleSeconds = 1;
constexpr int kBlinksPerCycle = 2;
constexpr float kDotsPerCycle = 4;

engine::Label* addPrompt(Node& group, const char* text) {
  auto* label = group.createChild<engine::Label>(text, ui::kFont, kPromptFontSize);
  label->setTextColor(engine::kBlack);
  // The group must already have a parent, since the prompt is centred on the parent's width.
  label->setPosition({group.getParent()->getContentSize().width / 2, kPromptY});
  return label;
}

engine::ActionPtr newLoadingAction(engine::Label* label) {
  return act::tween(kPromptCycleSeconds, [label](float t) {
    // The count is cut to a whole number: t = 0.6 gives 2.4 and so two dots. A fourth would show
    // only at t = 1.
    label->setText("Loading" + std::string(static_cast<std::size_t>(kDotsPerCycle * t), '.'));
  });
}

void enterGame() {
  switch (Milestones::getTutorialLevel()) {
    case Milestones::kNotStarted:
      return navigation::startTutorial();
    case Milestones::kFirstStageWon:
    case Milestones::kItemsBought:
      return navigation::openStageMapAt(0, 1);
    default:
      return navigation::openHome();
  }
}

}  // namespace

// Runs on the worker, so work on the layer itself waits for onDataLoaded(). The default of -1
// tells a save with no gold entry, which gets 5000, from a player who has spent down to 0 and
// keeps that.
void StartLayer::initConfig() {
  SaveManager& save = *SaveManager::_singleton;
  save.init();
  // Not where the gold could not be read, which says nothing of whether there is any.
  if (save.readInt(SaveKey::Gold, -1) == -1) save.setInt(SaveKey::Gold, kStartingGold);
  ConfigManager::_singleton->load();
  StageManager::_singleton->init();
  InventoryManager::_singleton->init();
  DailyTaskManager::_singleton->init();
  UIManager::_singleton->load();
  LanguageManager::_singleton->load();
  EnemyManager::getInstance()->initEnemyConfig();
  ObjectManager::getInstance()->initObjectConfig();
}

bool StartLayer::init() {
  createChild<engine::Sprite>("bg_start")->setPosition(getContentSize().center());
  _loadingGroup = addLoadingGroup();
  _startGroup = addStartGroup();
  // The sound settings come ahead of the other data, or a player who muted the music would hear it.
  SoundUtils::init();
  SoundUtils::playMusic("bgm0", true);
  engine::Worker::io().enqueue(Loading::initConfig, [self = RefPtr(this)] { self->startLoading(); });
  return true;
}

Node* StartLayer::addLoadingGroup() {
  Node* group = createChild<Node>();
  engine::Label* label = addPrompt(*group, "Loading...");
  // Held by its left edge, so that only the dots move.
  label->setPositionX(label->getBoundingBox().x);
  label->setAnchorPoint(anchor::kLeft);
  label->runAction(act::forever(newLoadingAction(label)));
  return group;
}

Node* StartLayer::addStartGroup() {
  Node* group = createChild<Node>();
  addPrompt(*group, "Touch to start")->runAction(act::forever(act::blink(kPromptCycleSeconds, kBlinksPerCycle)));
  auto* tapArea = group->createChild<engine::Widget>(getContentSize());
  tapArea->setName("startButton");
  tapArea->setPosition(getContentSize().center());
  // Setting the action also turns touch on, which is off in a new Widget.
  tapArea->setOnClick(enterGame);
  // This hides the tap area too, so that the game is not entered before nextStep() shows the
  // group.
  group->setVisible(false);
  return group;
}

void StartLayer::startLoading() {
  // A new player goes straight to the first stage, and has no use for the menus yet.
  if (Milestones::getTutorialLevel() > Milestones::kNotStarted) {
    // A returning player has two loads, and the count goes from 2 to 0 in whichever order they
    // end. A new player has only the data to wait for.
    ++_loadsPending;
    addChild(create<Loading>(LoadingType::Menu, [this] { nextStep(); }), 0, "loading");
  }
  ++_loadsPending;
  engine::Worker::io().enqueue(initConfig, [self = RefPtr(this)] { self->onDataLoaded(); });
}

void StartLayer::onDataLoaded() {
  _dataLoaded = true;
  const LanguageManager& languages = *LanguageManager::_singleton;
  // The managers read here are filled by initConfig(), so none of this can be reported earlier.
  Analytics::setHighestLevel(StageManager::_singleton->trackingLevel());
  Analytics::setCurrentLang(languages.getName(languages.getCurrentLanguage()));
  nextStep();
}

void StartLayer::nextStep() {
  if (--_loadsPending > 0) return;
  _loadingGroup->setVisible(false);
  _startGroup->setVisible(true);
  // A new player has no such child, as the menus were not loaded.
  if (Node* loading = getChild("loading")) loading->removeFromParent();
}
