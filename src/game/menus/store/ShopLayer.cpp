/*
 * Turns the configured packs into cards on two lists, with one buy button for each currency that a
 * pack takes. Whatever differs in layout between the lists comes from a Shelf, so both share the
 * code that makes the cards. Each button keeps the price and goods read while building and passes
 * them to its purchase handler on a click. The lists must exist before the packs are added, and
 * the cards are spread out only once all are in.
 */
#include "game/menus/store/ShopLayer.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "game/data/ShopManager.h"
#include "game/data/Texts.h"
#include "game/menus/MainLayer.h"
#include "game/menus/MenuParts.h"
#include "game/ui/Style.h"

namespace {

/// Where a tab's list lies, and how its cards are made up.
struct Shelf {
  // Gives the list its place and size, and its height is also the height of every cell.
  Rect area;
  float padding;
  Vec2 tabTitle;
  const char* cardPicture;
  Vec2 card;
  Vec2 icon;
  Vec2 amount;
  Vec2 title;
};

constexpr Shelf kGoldShelf{{45, 40, 1190, 450}, 9,          {69, 45},   "shop_item_bg_1",
                           {112, 256},          {109, 233}, {107, 320}, {107, 380}};
constexpr Shelf kItemShelf{{45, 25, 1190, 485}, 105,        {74, 38},   "shop_item_bg_3",
                           {111, 303},          {109, 280}, {107, 367}, {107, 427}};

constexpr Vec2 kBackgroundPosition{637, 267};
constexpr Size kBackgroundSize{1244, 524};
constexpr float kCardFontSize = 20;
constexpr float kCardTextWidth = 176;
constexpr Vec2 kGoldPackPrice{109, 40};
constexpr Vec2 kItemPackGoldPrice{109, 98};
constexpr Vec2 kItemPackGemPrice{109, 35};
constexpr float kItemPriceScale = 0.9f;
constexpr const char* kTutorialPack = "itempack_2";

constexpr float kPriceFontSize = 25;
constexpr float kPriceOutlineWidth = 2;
constexpr float kPriceY = 38;
constexpr float kPriceIconWidth = 37;
constexpr float kPriceIconGap = 5;

// Builds one card and adds it to the list. The pack's name serves twice: with "shop_" in front it
// is the icon's picture, and alone it is the key of the title's text. The cell is returned so that
// the caller can put price buttons on it.
Node* addCell(engine::ListView& list, const Shelf& shelf, const std::string& name, int amount) {
  auto* cell = create<engine::Widget>();
  const Node* card = menu::addImage(*cell, shelf.cardPicture, shelf.card);
  cell->setContentSize({card->getContentSize().width, shelf.area.height});
  menu::addImage(*cell, "shop_" + name, shelf.icon);
  menu::TextLook look{.position = shelf.amount, .size = kCardFontSize, .maxWidth = kCardTextWidth, .outlined = true};
  menu::addText(*cell, std::to_string(amount), look);
  look.position = shelf.title;
  menu::addText(*cell, localized(name), look);
  list.addItem(cell);
  return cell;
}

/// `currency` is "gold" or "gem". `buy` is given the price.
engine::Button* addPrice(Node& cell, const Config& pack, const std::string& currency, Vec2 position,
                         std::function<void(int)> buy) {
  // The same number goes on the label and to `buy`, so the player is charged what the button
  // shows. For "gem" it is read from "gemCost".
  const int price = pack.getInt(currency + "Cost");
  engine::Button* button = ShopLayer::newBuyButton("shop_btn_buy", std::to_string(price), "shop_ic_" + currency);
  button->setName(pack.getString("name") + "_" + currency);
  button->setPosition(position);
  button->setOnClick([price, buy = std::move(buy)] { buy(price); });
  cell.addChild(button);
  return button;
}

/// Shares out the room that the cards leave, if they leave any.
void spreadEvenly(engine::ListView& list) {
  const auto count = static_cast<float>(list.getItems().size());
  // An empty list has no front() to measure, and a single card would mean dividing by zero gaps.
  if (count < 2) return;
  // Takes every card to be as wide as the first. Four cards of 200 with padding 9 fill 818 of
  // 1190, and the remaining 372 make three gaps of 124. Cards that overflow the list get a margin
  // of 0.
  const float filled = count * list.getItems().front()->getContentSize().width + 2 * list.getPadding();
  list.setItemMargin(std::max(0.f, (list.getContentSize().width - filled) / (count - 1)));
}

}  // namespace

engine::Button* ShopLayer::newBuyButton(const std::string& picture, std::string price, std::string iconPicture) {
  const std::string pressed = picture + "_active";
  // The pressed picture is named only if its frame is in the cache, since a picture may come
  // without one.
  auto* button = create<engine::Button>(picture, engine::SpriteFrameCache::get().findFrame(pressed) ? pressed : "");
  engine::Label* title = button->setTitle(std::move(price), ui::kFont, kPriceFontSize);
  title->setOutline(menu::kGreenOutline, kPriceOutlineWidth);

  const float width = button->getContentSize().width;
  const float titleWidth = button->getTitleWidth();
  // Centres the icon, the gap and the price as one group. On a button 180 wide with a price of 58,
  // the margin is 40: the icon runs from 40 to 77 and the price from 82 to 140.
  const float margin = (width - kPriceIconWidth - kPriceIconGap - titleWidth) / 2;
  title->setPosition({width - margin - titleWidth / 2, kPriceY});
  Node* icon = menu::addImage(*button, std::move(iconPicture), {margin + kPriceIconWidth / 2, kPriceY});
  // Brings icons of any size to the width that the margin was worked out with. The check avoids
  // dividing by the width of an empty picture.
  if (const float iconWidth = icon->getContentSize().width; iconWidth > 0) icon->setScale(kPriceIconWidth / iconWidth);
  return button;
}

bool ShopLayer::init(std::size_t tab) {
  BaseLayer::init();
  menu::addImage(*require("viewNode"), "shop_bg_lv", kBackgroundPosition)->stretchTo(kBackgroundSize, true);
  _goldList = addList(kGoldTab, "btnGold");
  _itemList = addList(kItemsTab, "btnItem");
  for (const Config& pack : ShopManager::getPacks()) {
    // A pack whose type is neither of the two tabs gets no card.
    const auto kind = static_cast<std::size_t>(pack.getInt("packType"));
    if (kind == kGoldTab) newGoldPack(pack);
    if (kind == kItemsTab) newItemPack(pack);
  }
  // Has to wait for the last card, because the margin depends on how many there are.
  spreadEvenly(*_goldList);
  spreadEvenly(*_itemList);
  onTabSelected(tab);
  return true;
}

BaseLayer* ShopLayer::getBackLayer() { return create<MainLayer>(); }

engine::ListView* ShopLayer::addList(std::size_t tab, std::string_view buttonName) {
  const Shelf& shelf = tab == kGoldTab ? kGoldShelf : kItemShelf;
  auto* list = require("viewNode")
                   ->createChild<engine::ListView>(engine::Axis::Horizontal, Size{shelf.area.width, shelf.area.height});
  list->setPosition({shelf.area.x, shelf.area.y});
  list->setPadding(shelf.padding);
  engine::Button* button = onClick(buttonName, [this, tab] { onTabSelected(tab); });
  // The title is optional, and its place differs between the two tabs.
  if (button->getTitle()) button->getTitle()->setPosition(shelf.tabTitle);
  _tabs.add(tab, button, list);
  return list;
}

void ShopLayer::newGoldPack(const Config& pack) {
  const int gold = pack.getInt("addGold");
  Node& cell = *addCell(*_goldList, kGoldShelf, pack.getString("name"), gold);
  addPrice(cell, pack, "gem", kGoldPackPrice, [this, gold](int price) { onBuyGoldPack(price, gold); });
}

void ShopLayer::newItemPack(const Config& pack) {
  const std::vector<Config>& items = pack.getConfigVec("items");
  // The card shows the count of the first item only, or 0 for a pack without items; the purchase
  // hands over the whole list.
  Node& cell =
      *addCell(*_itemList, kItemShelf, pack.getString("name"), items.empty() ? 0 : items.front().getInt("count"));
  // The handler outlives this call, so it captures its own copy of the items even though `items`
  // is a reference here.
  engine::Button* forGems =
      addPrice(cell, pack, "gem", kItemPackGemPrice, [this, items](int price) { onBuyItemPackWithGem(price, items); });
  engine::Button* forGold = addPrice(cell, pack, "gold", kItemPackGoldPrice,
                                     [this, items](int price) { onBuyItemPackWithGold(price, items); });
  forGems->setScale(kItemPriceScale);
  forGold->setScale(kItemPriceScale);
  // Stays null when no pack has this name. The button belongs to its cell, so the pointer is good
  // only while the card exists.
  if (pack.getString("name") == kTutorialPack) _tutorialBuyButton = forGold;
}
