#pragma once

#include <functional>
#include <string>

#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "game/core/Prelude.h"
#include "game/data/Commons.h"

class SpineNode;

/// What the menus put together in code, where a layout cannot know how many there will be.
namespace menu {

inline constexpr Color kDarkOutline = Color::fromRgb(0x46200f);
inline constexpr Color kGreenOutline = Color::fromRgb(0x17500c);

/// How and where one line of text is set.
struct TextLook {
  Vec2 position;
  float size = 0;
  Color color = engine::kWhite;
  Vec2 anchorPoint = anchor::kMiddle;
  float maxWidth = 0;  ///< a longer text shrinks; 0 for no limit
  bool outlined = false;
};

engine::Label* addText(Node& parent, std::string text, const TextLook& look);
engine::ImageView* addImage(Node& parent, std::string picture, Vec2 position, float scale = 1);
/// Loops the animation. Null if the skeleton cannot be read.
SpineNode* addSkeleton(Node& parent, const std::string& skeleton, std::string_view animation, Vec2 position);
/// The hero, idling in a skin.
SpineNode* addHero(Node& parent, int skin, Vec2 position);

/// Both freeze the screen beneath until they are answered.
void showMessage(const std::string& text, bool rich = false);
void ask(const std::string& question, std::function<void()> onYes);
/// Says why a change to the balance of `currency` was not made, if it was not, which the caller then undoes: true when
/// it was made. A gain that waits for its balance is made for the player.
bool tellOutcome(Commons::Outcome outcome, SaveKey currency);
/// Says that the save cannot be read now: a balance that could not be read is no reason to buy more.
void tellUnreadable();

}  // namespace menu
