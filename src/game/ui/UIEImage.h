#pragma once

#include "game/ui/UIElement.h"

namespace engine {
class ImageView;
}

/// A picture of a layout. One whose name is no picture's is a mere holder for other elements.
class UIEImage : public UIElement {
 public:
  void load(const ValueMap& json) override;

 protected:
  Node* getNode() const override;

  /// Whether the name is that of a loaded frame or of an image file.
  static bool isPicture(const std::string& name);
  /// Empty for a holder.
  std::string getPicture() const;
  /// Stretches the picture to the element's size, if it has one.
  void applySize(engine::ImageView& view) const;

 private:
  std::string _fileName;
  bool _nineSlice = true;
};
