#pragma once

#include <string>
#include <string_view>

#include "game/components/BaseComponent.h"

class SpineNode;
class TileView;

/// The look of an item box, from its "spine" or its "image", and of the coins that leap out of it.
class ItemBoxAnimation : public BaseComponent {
 public:
  static constexpr std::string_view kName = "ItemBoxAnimation";

  /// The box has been emptied.
  virtual void setDisable();
  /// It has been bumped, and holds more.
  virtual void onHitPlayer();
  virtual void earnCoin();

  TileView* getTileView() const { return _tileView; }

 protected:
  void lazyInit() override;

 private:
  std::string _image;
  SpineNode* _coinAnimation = nullptr;
  TileView* _tileView = nullptr;
  bool _emptied = false;
};
