/*
 * Lets the player spend owned items during a stage, from a bar that slides in and out. The
 * constructor takes stock once, caps the uses of each item and builds the slots, then the bar that
 * is sized to them. Opening asks the stage which items may be used and posts the pause. A press on
 * a use button pays for the item, applies it through the callback and closes the bar, which posts
 * the resume. `_barState` ties this together: taps count only while the bar is at rest.
 */
#include "game/level/GameInventory.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TouchBlocker.h"
#include "game/core/BroadcastEvent.h"
#include "game/data/InventoryManager.h"
#include "game/data/Texts.h"
#include "game/ui/Style.h"

namespace {
struct ItemKind {
  GameItemType type;
  const char* icon;
  // The most uses in one stage: with 5 checkpoints owned the slot starts at 3, with 2 owned at 2.
  int usesPerStage;
};

constexpr ItemKind kItemKinds[] = {{GameItemType::Star, "inventory_item_star", 1},
                                   {GameItemType::Mushroom, "inventory_item_mushroom", 1},
                                   {GameItemType::CheckPoint, "inventory_item_checkpoint", 3}};

constexpr Vec2 kArrowPosition{33, 60};
constexpr Vec2 kBagPosition{97, 60};
constexpr Vec2 kFirstSlot{209, 66};
constexpr Vec2 kCountOffset{30, -36};
constexpr Vec2 kUseOffset{0, -66};
constexpr float kSlotWidth = 123;
constexpr float kEmptyBarWidth = 151;
constexpr float kClosedWidth = 150;  // what still shows
constexpr float kFontSize = 20;
constexpr float kSlideSeconds = 0.2f;
constexpr Color kVeilColor = engine::kBlack.withAlpha(180);

template <typename T>
T* addAt(Node& parent, T* child, Vec2 position, std::string name = {}) {
  child->setPosition(position);
  parent.addChild(child, 0, std::move(name));
  return child;
}
}  // namespace

GameInventory::GameInventory(ItemCallback canUse, ItemCallback use)
    : _canUseCallback(std::move(canUse)), _useCallback(std::move(use)), _rootNode(create<Node>()) {
  // The test holds from the start of opening until the bar has fully closed, so it covers both
  // slides.
  createChild<engine::TouchBlocker>([this](Vec2) { return _barState != BarState::Closed; });
  _rootNode->setAnchorPoint(anchor::kRight);
  addChild(_rootNode, 0, "rootNode");
  for (const ItemKind& kind : kItemKinds) {
    const int owned = InventoryManager::_singleton->getGameItemByType(kind.type).count;
    if (owned > 0) addSlot(kind.type, kind.icon, std::min(owned, kind.usesPerStage));
  }
  // Must follow the slots, whose number sets the width, and precede slideTo(), which needs that
  // width and the arrow.
  addBar();
  setVisible(!_slots.empty());
  slideTo(BarState::Closed, true);
}

void GameInventory::addSlot(GameItemType item, const char* icon, int uses) {
  // The index is the number of slots already stored, so the new one is stored last. The third slot
  // stands at x = 209 + 2 * 123 = 455.
  const Vec2 position = kFirstSlot + Vec2{kSlotWidth * static_cast<float>(_slots.size()), 0};
  Node* bed = addAt(*_rootNode, create<engine::Sprite>("inventory_item_bg"), position);
  addAt(*bed, create<engine::Sprite>(icon), bed->getContentSize().center());

  const int number = static_cast<int>(item);
  auto* count = addAt(*_rootNode, create<engine::Label>("", ui::kFont, kFontSize), position + kCountOffset,
                      format("countLabel_%d", number));
  auto* button = addAt(*_rootNode, create<engine::Button>("ingame_inventory_btn"), position + kUseOffset,
                       format("userBtn_%d", number));
  button->setTitle(localized("USE"), ui::kFont, kFontSize)->setTextColor(engine::kBlack);
  button->setOnClick([this, item] { onUseButtonHandler(item); });
  _slots[item] = {uses, count, button};
}

void GameInventory::addBar() {
  Node* background = create<engine::NineSlice>("inventory_bg");
  const Size size{kEmptyBarWidth + kSlotWidth * static_cast<float>(_slots.size()), background->getContentSize().height};
  background->setContentSize(size);
  background->setPosition(size.center());
  // Added after the slots, so it takes a lower order to lie behind them.
  _rootNode->addChild(background, -1);
  _rootNode->setContentSize(size);

  _arrow = addAt(*_rootNode, create<engine::Sprite>("inventory_arrow"), kArrowPosition, "arrow");
  addAt(*_rootNode, create<engine::Button>("inventory_bagBtn"), kBagPosition, "bagBtn")->setOnClick([this] {
    onBagButtonHandler();
  });
}

void GameInventory::onBagButtonHandler() {
  ui::playClickSound();
  if (_barState == BarState::Closed) {
    show(false);
  } else if (_barState == BarState::Open) {
    hide(false);
  }
}

void GameInventory::show(bool immediately) {
  refreshView();
  // The veil is a child of the parent, so this node must have been added to one before it is
  // shown.
  if (!_veil) _veil = getParent()->createChild<engine::ColorLayer>(kVeilColor);
  slideTo(BarState::Open, immediately);
  broadcast(events::kPauseGame);
}

void GameInventory::hide(bool immediately) {
  if (_veil) std::exchange(_veil, nullptr)->removeFromParent();
  slideTo(BarState::Closed, immediately);
  broadcast(events::kResumeGame);
}

void GameInventory::slideTo(BarState state, bool immediately) {
  const bool closing = state == BarState::Closed;
  // The root hangs by its right edge, so x = 0 shows all of it. A bar for three items is 151 + 3 *
  // 123 = 520 px wide and closes at x = 370, which leaves 150 px in view.
  const Vec2 place{closing ? _rootNode->getContentSize().width - kClosedWidth : 0, 0};
  const auto arrive = [=, this] {
    _rootNode->setPosition(place);
    _arrow->setFlippedX(closing);
    _barState = state;
  };
  // Also drops the arrive step of a slide under way, which would otherwise set the old state
  // later.
  _rootNode->stopAllActions();
  if (immediately) return arrive();
  _barState = BarState::Sliding;
  _rootNode->runAction(act::sequence(act::moveTo(kSlideSeconds, place, ease::sineOut), act::call(arrive)));
}

int GameInventory::getItemsCount(GameItemType item) const {
  const auto slot = _slots.find(item);
  return slot == _slots.end() ? 0 : slot->second.usesLeft;
}

void GameInventory::onUseButtonHandler(GameItemType item) {
  // The first press starts the closing slide and so leaves Open, which keeps a quick second press
  // from spending another item.
  if (_barState != BarState::Open) return;
  if (getItemsCount(item) > 0 && _canUseCallback(item)) useItem(item);
  // Closes whether or not the item worked, and only after its use, so that it is applied before
  // the resume is posted.
  hide(false);
}

void GameInventory::useItem(GameItemType item) {
  // Paid for before it works: an item whose use cannot be saved does nothing.
  if (!InventoryManager::_singleton->addItem(item, -1)) return;
  // Given back, should it find no place to work after all.
  if (!_useCallback(item)) {
    InventoryManager::_singleton->addItem(item, 1);
    return;
  }
  // Only a use that took effect counts against the limit for the stage.
  --_slots.at(item).usesLeft;
  refreshView();
}

void GameInventory::refreshView() {
  for (const auto& [item, slot] : _slots) refreshItem(item);
}

void GameInventory::refreshItem(GameItemType item) {
  const Slot& slot = _slots.at(item);
  slot.countLabel->setText(format("x%d", slot.usesLeft));
  // Uses left are not enough: a checkpoint is also refused while the hero is off static ground.
  slot.useButton->setEnabled(slot.usesLeft > 0 && _canUseCallback(item));
}
