#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture, stretched over its content size, anchored at its middle. A picture that is not found shows nothing.
class Sprite : public Node {
 public:
  Sprite();
  /// A frame's name, else a file's.
  explicit Sprite(std::string_view picture);
  explicit Sprite(SpriteFrame* frame);

  /// Both make the sprite show the whole picture at its own size.
  void setPicture(std::string_view picture);
  void setFrame(SpriteFrame* frame);
  /// Null when there is nothing to show.
  SpriteFrame* getFrame() const { return _frame; }

  /// Shows a part of the picture, in design pixels from the picture's top left, and takes its size.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return _textureRect; }

  /// Flipping mirrors the picture in place, and not the children.
  void setFlippedX(bool flipped) { _flippedX = flipped; }
  void setFlippedY(bool flipped) { _flippedY = flipped; }
  void setGreyscale(bool greyscale) { _greyscale = greyscale; }
  bool isGreyscale() const { return _greyscale; }
  void setAdditive(bool additive) { _additive = additive; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) final;
  /// Lays the picture, which is not null, over the content box.
  virtual void drawFrame(Renderer& renderer, const Affine& transform, const Paint& paint) const;

 private:
  RefPtr<SpriteFrame> _frame;
  Rect _textureRect;
  bool _opaque = false;
  unsigned _opaqueRevision = 0;  // of the frame, when _opaque was found
  bool _flippedX = false;
  bool _flippedY = false;
  bool _greyscale = false;
  bool _additive = false;
};

}  // namespace engine
