#pragma once

#include "game/tutorial/TutorialDialog.h"

/// The way on from the result popup, which must be the top layer.
class GameTutorialStep11 : public TutorialDialog {
 public:
  bool init();
};

/// A spotlight on the item slots of the stage popup.
class GameTutorialStep12 : public TutorialDialog {
 public:
  bool init();

 protected:
  bool blocksAt(Vec2 location) const override { return !_spotlight.contains(location); }

 private:
  Rect _spotlight;
};

/// Buying a pack of mushrooms.
class GameTutorialStep13 : public TutorialDialog {
 public:
  bool init();
  /// Turns the shop to its items, and points at the pack. Anything but a shop leaves only the skip button.
  virtual void initWithShopLayer(BaseLayer* shop);
};

/// The way back from the shop to the stage map.
class GameTutorialStep14 : public TutorialDialog {
 public:
  bool init();
};

/// The play button of the stage popup, which must be the top layer.
class GameTutorialStep15 : public TutorialDialog {
 public:
  bool init();
};
