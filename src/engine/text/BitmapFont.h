#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A font whose letters are parts of one picture, described by a ".fnt" file in its text form.
class BitmapFont : public FontMetrics {
 public:
  /// Null when the description or its picture is damaged.
  static std::unique_ptr<BitmapFont> parse(const std::string& bytes, const std::string& file);

  /// The size it was drawn for, in design pixels.
  float getSize() const { return _texelSize / _density; }
  float getLineHeight() const override { return _lineHeight / _texelSize; }
  float getAdvance(char32_t letter) const override;

  void draw(Renderer& renderer, const Affine& transform, const TextLayout& layout, const Paint& paint) const;

 private:
  /// In texels, with y down.
  struct Letter {
    Rect source;
    Vec2 offset;
    float advance;
  };

  RefPtr<SpriteFrame> _page;
  float _texelSize = 0;
  float _density = 1;
  float _lineHeight = 0;
  std::map<char32_t, Letter> _letters;
};

}  // namespace engine
