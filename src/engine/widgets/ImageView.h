#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class NineSlice;

/// A picture as a widget: it has the picture's size until it is stretched. Pictures are named as for a Sprite.
class ImageView : public Widget {
 public:
  explicit ImageView(std::string picture = {});

  void setPicture(std::string picture);
  const std::string& getPicture() const { return _picture; }
  /// The size then holds for any picture. A sliced picture keeps its corners as they are.
  void stretchTo(Size size, bool sliced);
  void setGreyscale(bool greyscale);
  bool isGreyscale() const;

  ImageView* clone() const { return static_cast<ImageView*>(Widget::clone()); }

 protected:
  /// Shows another picture in the widget's box, which stays as it is.
  void show(std::string_view picture);
  Widget* createBlank() const override { return create<ImageView>(); }
  void copyFrom(const Widget& model) override;

 private:
  void placeSprite();

  std::string _picture;
  NineSlice* _sprite;
  bool _stretched = false;
};

}  // namespace engine
