#pragma once

#include <box2d/b2_math.h>

#include "game/core/Prelude.h"

/// The game speaks pixels; Box2D is tuned for metres.
inline constexpr float kPixelsPerMetre = 32;

constexpr float toMetres(float pixels) { return pixels / kPixelsPerMetre; }
inline b2Vec2 toMetres(Vec2 pixels) { return {toMetres(pixels.x), toMetres(pixels.y)}; }
inline Vec2 toPixels(b2Vec2 metres) { return Vec2{metres.x, metres.y} * kPixelsPerMetre; }
