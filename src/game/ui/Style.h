#pragma once

#include "game/core/Prelude.h"

/// What all screens have in common.
namespace ui {

inline constexpr const char* kFont = "font.ttf";

/// For buttons that have no click sound of their own.
void playClickSound();

/// Grows a popup's content from nothing.
void popIn(Node* content);

}  // namespace ui
