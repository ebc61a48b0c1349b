#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and straight (not premultiplied) alpha, a byte each.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  /// An opaque colour from 0xRRGGBB.
  static constexpr Color fromRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
  }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

  /// Tints one colour by another.
  constexpr Color operator*(Color tint) const {
    constexpr auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
  }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// `t` outside 0 to 1 counts as the nearer end.
constexpr Color lerp(Color from, Color to, float t) {
  const float weight = t < 0 ? 0 : t > 1 ? 1 : t;
  const auto mix = [weight](float x, float y) { return static_cast<std::uint8_t>(x + (y - x) * weight + 0.5f); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
