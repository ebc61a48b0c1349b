#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// Pixels in memory, top row first, with premultiplied alpha. Any thread.
class Image {
 public:
  /// Anything larger is taken for a damaged file.
  static constexpr int kMaxSide = 8192;

  Image() = default;
  Image(int width, int height, Color fill = kTransparent);

  /// From the bytes of a PNG, JPEG or ".pvr.ccz" file; nothing when they are damaged.
  static std::optional<Image> decode(std::string_view bytes);
  /// Meant for opaque images, such as screenshots.
  bool savePng(const std::string& path) const;

  int getWidth() const { return _width; }
  int getHeight() const { return _height; }
  Color& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
  const Color& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
  Color* data() { return _pixels.data(); }
  const Color* data() const { return _pixels.data(); }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Color> _pixels;
};

constexpr Color premultiplied(Color color) { return color * Color{color.a, color.a, color.a}; }

}  // namespace engine
