#pragma once

#include <string>

#include "game/ui/BaseLayer.h"

/// A message with yes and no buttons or, without `onYes`, a single OK. It closes itself before it runs an answer.
///
///     layers().pushLayer(create<DialogLayer>(localized("buy_skin_confirm"), [this] { buySkin(); }), true);
class DialogLayer : public BaseLayer {
 public:
  /// A `rich` text may carry the markup of engine::RichText.
  bool init(const std::string& text, std::function<void()> onYes = {}, std::function<void()> onNo = {},
            bool rich = false);

  const char* getSceneName() const override { return "Dialog"; }
  bool isPopup() const override { return true; }
  /// Answers no, or else OK.
  bool onBackPressed() override;

 private:
  void showMessage(const std::string& text, bool rich);
  void offer(std::string_view buttonName, bool shown, std::function<void()> answer);
};
