#pragma once

#include <vector>

#include "game/ui/BaseButton.h"

class SpineNode;

/// A stage on a zone map: its number and three stars, or a lock while it is disabled.
class UIButtonStage : public BaseButton {
 public:
  UIButtonStage(std::string picture, int number);

  void setEnabled(bool enabled) override;
  /// Lights a star, counted from the left.
  void unlockStar(std::size_t index, bool animated);
  /// Breaks the lock of a disabled button, which is enabled afterwards.
  void runUnlockAnimation();

 private:
  void revealStars();

  Node* _lockIcon;
  std::vector<SpineNode*> _stars;
};
