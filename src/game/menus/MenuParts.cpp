/*
 * Builds labels, pictures and looping skeletons as children of a given node, and pushes the
 * dialogs that tell or ask something. The builders return what they add, so a caller can go on to
 * name, order or animate it.
 */
#include "game/menus/MenuParts.h"

#include "game/components/SpineManager.h"
#include "game/data/Texts.h"
#include "game/ui/DialogLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"

namespace menu {
namespace {

constexpr float kOutlineWidth = 2;

}  // namespace

engine::Label* addText(Node& parent, std::string text, const TextLook& look) {
  auto* label = parent.createChild<engine::Label>(std::move(text), ui::kFont, look.size);
  label->setTextColor(look.color);
  label->setAnchorPoint(look.anchorPoint);
  label->setPosition(look.position);
  if (look.outlined) label->setOutline(kDarkOutline, kOutlineWidth);
  // Measured after the font size is set by the constructor: a text 500 wide under a limit of 350
  // is scaled to 0.7, while a shorter one keeps its size.
  if (look.maxWidth > 0 && label->getContentSize().width > look.maxWidth) {
    label->setScale(look.maxWidth / label->getContentSize().width);
  }
  return label;
}

engine::ImageView* addImage(Node& parent, std::string picture, Vec2 position, float scale) {
  auto* image = parent.createChild<engine::ImageView>(std::move(picture));
  image->setPosition(position);
  image->setScale(scale);
  return image;
}

SpineNode* addSkeleton(Node& parent, const std::string& skeleton, std::string_view animation, Vec2 position) {
  SpineNode* node = SpineManager::_singleton->newAnim(skeleton);
  // Nothing has been added to the parent at this point, so a caller must expect null.
  if (!node) return nullptr;
  node->setAnimation(0, animation, true);
  node->setPosition(position);
  parent.addChild(node);
  return node;
}

SpineNode* addHero(Node& parent, int skin, Vec2 position) {
  // Skins count from 0 and skeletons from 1: skin 0 loads "ui_character_1".
  return addSkeleton(parent, format("ui_character_%d", skin + 1), "idle", position);
}

void showMessage(const std::string& text, bool rich) {
  layers().pushLayer(create<DialogLayer>(text, nullptr, nullptr, rich), true);
}

void ask(const std::string& question, std::function<void()> onYes) {
  layers().pushLayer(create<DialogLayer>(question, std::move(onYes)), true);
}

// Made and Owed pass without a message. An outcome outside the four named here would return false
// silently.
bool tellOutcome(Commons::Outcome outcome, SaveKey currency) {
  if (outcome == Commons::Outcome::Unread) tellUnreadable();
  if (outcome == Commons::Outcome::Full) showMessage(localized(currency == SaveKey::Gem ? "gems_full" : "gold_full"));
  return outcome == Commons::Outcome::Made || outcome == Commons::Outcome::Owed;
}

void tellUnreadable() { showMessage(localized("save_unreadable")); }

}  // namespace menu
