#pragma once

#include <functional>
#include <map>

#include "game/core/Prelude.h"
#include "game/data/GameItem.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

/// The bag at the right edge of a stage. It slides open into a bar of the items that the player owns, of which only so
/// many may be used in one stage. Opening posts "pauseGame" and closing "resumeGame". With no items it is invisible.
class GameInventory : public Node {
 public:
  using ItemCallback = std::function<bool(GameItemType)>;

  /// `canUse` is asked for each item as the bar opens. `use` applies one, and says whether it took effect.
  GameInventory(ItemCallback canUse, ItemCallback use);

  void show(bool immediately);
  void hide(bool immediately);
  /// The uses left in this stage.
  int getItemsCount(GameItemType item) const;

 private:
  enum class BarState { Open, Closed, Sliding };

  struct Slot {
    int usesLeft;
    engine::Label* countLabel;
    engine::Button* useButton;
  };

  void addSlot(GameItemType item, const char* icon, int uses);
  void addBar();
  void onBagButtonHandler();
  void onUseButtonHandler(GameItemType item);
  void useItem(GameItemType item);
  void refreshView();
  void refreshItem(GameItemType item);
  void slideTo(BarState state, bool immediately);

  ItemCallback _canUseCallback;
  ItemCallback _useCallback;
  std::map<GameItemType, Slot> _slots;
  BarState _barState = BarState::Closed;
  Node* _rootNode;
  Node* _veil = nullptr;
  engine::Sprite* _arrow = nullptr;
};
