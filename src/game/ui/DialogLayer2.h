#pragma once

#include "game/ui/DialogLayer.h"

/// A message that only its OK button closes: the Back key does nothing.
class DialogLayer2 : public DialogLayer {
 public:
  /// `onOk` runs just before the popup closes.
  bool init(const std::string& text, std::function<void()> onOk);

  bool onBackPressed() override { return true; }
};
