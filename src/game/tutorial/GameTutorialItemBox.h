#pragma once

#include "game/tutorial/TutorialDialog.h"

class ItemBox;

/// A step that points at an item box of the stage. Any touch closes it.
class GameTutorialItemBox : public TutorialDialog {
 public:
  /// A new step of that kind, pointing at the box; null when the step cannot be built.
  template <typename Step>
  static Step* createFor(const ItemBox& box) {
    Step* step = create<Step>();
    if (step) step->addCloneItemBox(box);
    return step;
  }

  /// Shows the box's look above the veil, under a finger.
  virtual void addCloneItemBox(const ItemBox& box);

 protected:
  void onTouchBlocked() override;
  /// `look` may be null, which leaves only the finger.
  void pointAtBox(const ItemBox& box, Node* look);
};
