/*
 * Adds a choice of reasons and a text box to the inherited star row. Stars and reason are held in
 * members until OK sends them with the text to analytics and closes the popup.
 */
#include "game/menus/options/RateLayer2.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "game/data/Texts.h"
#include "game/services/Analytics.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"

namespace {

constexpr int kOptionCount = 3;
constexpr Size kBoxSize{555, 123};
constexpr Vec2 kBoxPosition{5, -158};
constexpr float kBoxFontSize = 20;

}  // namespace

bool RateLayer2::init() {
  RateLayer1::init();
  wireOptions();
  auto* box = require("popupNode")->createChild<engine::EditBox>(kBoxSize, ui::kFont, kBoxFontSize);
  box->setName("reasonBox");
  box->setPosition(kBoxPosition);
  box->setPlaceholder(localized("other_reason") + "...");
  onClick("okBtn", [this, box] {
    // The option goes out as -1 when no reason was tapped.
    Analytics::Event::rateApp(_selectedStars, _selectedOption, box->getText());
    layers().popLayer();
  });
  return true;
}

void RateLayer2::selectStarHandler(int stars) {
  // This page is already showing, so fewer than five stars only relight the row; five still take
  // the base route to the store.
  stars == kStarCount ? RateLayer1::selectStarHandler(stars) : setSelectStar(stars);
}

void RateLayer2::wireOptions() {
  // One tick serves all the options and moves to the latest choice.
  Node* tick = require("option_check_ic");
  tick->setVisible(false);
  for (int index = 0; index < kOptionCount; ++index) {
    auto* option = require<engine::Button>(format("btn_option_%d", index + 1));
    option->setOnClick([this, index, option, tick] {
      _selectedOption = index;
      tick->setVisible(true);
      tick->setPosition(option->getPosition());
    });
  }
}
