#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
  /// Nor may a file hold a picture of more pixels than this: five times the largest that the game ships, a zone's
  /// tile sheet of 2016 x 1596.
  static constexpr std::int64_t kMaxPixels = 4096 * 4096;
  /// Nor may a JPEG have more scans than this, each of which a decoder takes over the whole picture: ten times what a
  /// progressive encoder writes for a colour picture. The game's own have one each.
  static constexpr int kMaxScans = 100;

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

/// Decodes a picture a band of rows at a time, top first, so that a large one need never be held whole. One thread at
/// a time.
class ImageReader {
 public:
  /// From the bytes of a PNG, JPEG or ".pvr.ccz" file, which must outlive the reader; null when they are damaged.
  static std::unique_ptr<ImageReader> open(std::string_view bytes);
  virtual ~ImageReader() = default;

  int getWidth() const { return _width; }
  int getHeight() const { return _height; }
  /// Short of the height once the file has turned out to be damaged.
  int getRowsRead() const { return _rowsRead; }

  /// The next rows, as many as `count` and fewer at the bottom, with premultiplied alpha; nothing when all have been
  /// read or the file has turned out to be damaged.
  std::optional<Image> read(int count);

 protected:
  ImageReader(int width, int height, bool isPremultiplied = false)
      : _width(width), _height(height), _isPremultiplied(isPremultiplied) {}

  /// Fills the band, whose width is the picture's, with the rows from `top`.
  virtual bool readRows(int top, Image& band) = 0;

 private:
  int _width;
  int _height;
  bool _isPremultiplied;
  bool _isDamaged = false;
  int _rowsRead = 0;
};

constexpr Color premultiplied(Color color) { return color * Color{color.a, color.a, color.a}; }

}  // namespace engine
