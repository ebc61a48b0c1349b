/*
 * Puts a row together from its background, picture, title, description and equip mark, and shows
 * or hides parts as the skin is owned or equipped. The constructor builds everything once; later
 * changes only switch visibility and the grey shade. All that belongs to the price hangs under
 * _offer, so unlock() can hide it in one call.
 */
#include "game/menus/store/SkinRow.h"

#include "game/data/Skins.h"
#include "game/data/Texts.h"
#include "game/menus/MenuParts.h"

namespace {

constexpr Color kInk{141, 85, 35};
constexpr Vec2 kPicturePosition{506, 92};
constexpr Vec2 kMarkPosition{91, 92};
constexpr Vec2 kGemPosition{240, 75};
constexpr float kGemScale = 0.6f;
constexpr menu::TextLook kTitleLook{{160, 118}, 25, kInk, anchor::kLeft, 300};
constexpr menu::TextLook kDescriptionLook{{160, 91}, 20, kInk, anchor::kLeft, 300};
constexpr menu::TextLook kLockedTitleLook{{200, 120}, 25, engine::kWhite, anchor::kLeft, 260, true};
constexpr menu::TextLook kPriceLook{{270, 76}, 25, engine::kWhite, anchor::kLeft, 0, true};

}  // namespace

SkinRow::SkinRow(int index, const Skin& skin, bool owned) : ImageView("inventory_bg_item_2") {
  setName(format("skin%d", index));
  // Picture names count from 1 and node names from 0: index 0 is named "skin0" and shows
  // "inventory_bg_skin_1".
  menu::addImage(*this, format("inventory_bg_skin_%d", index + 1), kPicturePosition);
  menu::addText(*this, localized(skin.name + "_name"), owned ? kTitleLook : kLockedTitleLook);
  _description = menu::addText(*this, localized(skin.name + "_desc"), kDescriptionLook);
  _equipMark = menu::addImage(*this, "inventory_ic_equip", kMarkPosition);
  _equipMark->setName("imgEquipted");
  _equipMark->setZOrder(1);
  setEquipped(false);
  // Made for an owned skin too, where it stays empty, because unlock() uses it without a check. It
  // must exist before addPrice() fills it.
  _offer = createChild<Node>();
  if (!owned) addPrice(skin.price);
}

void SkinRow::unlock() {
  setGreyscale(false);
  _description->setVisible(true);
  _offer->setVisible(false);
}

void SkinRow::addPrice(int gems) {
  setGreyscale(true);
  _description->setVisible(false);
  menu::addImage(*_offer, "inventory_btn_buy_skin", kMarkPosition);
  menu::addImage(*_offer, "inventory_ic_gem", kGemPosition, kGemScale);
  menu::addText(*_offer, std::to_string(gems), kPriceLook);
}
