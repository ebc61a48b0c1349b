#pragma once

#include <string>

#include "engine/scene/Node.h"

/// What a phone would show over the game's view is here drawn on top of its scene.
namespace sdk::java {

inline constexpr const char* kOverlayFont = "fonts/font.ttf";

/// Z-orders, above any of the game's.
enum class OverlayDepth { Banner = 1'000'000, Card, Toast };

/// False when there is no scene.
bool addOverlay(engine::Node* node, OverlayDepth depth);

void showBannerCard();
void hideBannerCard();

/// A line of text near the bottom, which fades by itself.
void showToast(const std::string& text);

}  // namespace sdk::java
