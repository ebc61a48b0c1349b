/*
 * Shows a picture through a child sprite and keeps sprite and widget the same size. Until
 * stretchTo() is called the widget follows the picture; after that the sprite follows the widget.
 */
#include "engine/widgets/ImageView.h"

#include <limits>

#include "engine/nodes/NineSlice.h"

namespace engine {

ImageView::ImageView(std::string picture) : _sprite(create<NineSlice>()) {
  _sprite->setSliced(false);
  // The lowest z-order there is keeps the picture behind the other children.
  addChild(_sprite, std::numeric_limits<int>::min());
  setPicture(std::move(picture));
}

void ImageView::setPicture(std::string picture) {
  _picture = std::move(picture);
  _sprite->setPicture(_picture);
  if (!_stretched) setContentSize(_sprite->getContentSize());
  placeSprite();
}

void ImageView::stretchTo(Size size, bool sliced) {
  _stretched = true;
  _sprite->setSliced(sliced);
  setContentSize(size);
  placeSprite();
}

void ImageView::setGreyscale(bool greyscale) { _sprite->setGreyscale(greyscale); }

bool ImageView::isGreyscale() const { return _sprite->isGreyscale(); }

void ImageView::show(std::string_view picture) {
  // The name in _picture is left alone, so a subclass can go back to getPicture() afterwards.
  _sprite->setPicture(picture);
  placeSprite();
}

void ImageView::copyFrom(const Widget& model) {
  const auto& view = static_cast<const ImageView&>(model);
  // Goes before setPicture(), which would otherwise give the widget the picture's own size.
  if (view._stretched) stretchTo(view.getContentSize(), view._sprite->isSliced());
  setPicture(view._picture);
  setGreyscale(view.isGreyscale());
  Widget::copyFrom(model);
}

void ImageView::placeSprite() {
  if (_stretched) _sprite->setContentSize(getContentSize());
  _sprite->setPosition(getContentSize().center());
}

}  // namespace engine
