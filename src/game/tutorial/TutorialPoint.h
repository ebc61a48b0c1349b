#pragma once

#include "game/objects/ObjectComponent.h"

class GameLayerTutorial;
class ItemBox;

/// An unseen area of the first stage that opens the step of its "tutorial" number when the hero enters it, once.
class TutorialPoint : public ObjectComponent {
 public:
  /// Null when the stage has none.
  ItemBox* getClosestItemBox() const;

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  virtual void activeTutorial();

 private:
  template <typename Step>
  void showItemBoxStep(GameLayerTutorial& stage) const;

  bool _activated = false;
  int _tutorialIndex = 0;
};
