#include "game/ui/UIEImage.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "game/core/Utils.h"

void UIEImage::load(const ValueMap& json) {
  UIElement::load(json);
  _fileName = Utils::getString(json, "fileName", getName());
  _nineSlice = Utils::getBool(json, "scale9Enabled", true);
}

Node* UIEImage::getNode() const {
  auto* view = create<engine::ImageView>(getPicture());
  applySize(*view);
  return view;
}

bool UIEImage::isPicture(const std::string& name) {
  return engine::SpriteFrameCache::get().findFrame(name) || !Utils::getFilePath(name).empty();
}

std::string UIEImage::getPicture() const {
  // A picture that was asked for by name is passed on even if it is absent, so that it is reported as missing.
  return _fileName != getName() || isPicture(_fileName) ? _fileName : "";
}

void UIEImage::applySize(engine::ImageView& view) const {
  if (hasSize()) view.stretchTo(getSize(), _nineSlice);
}
