/*
 * Works out the window size anew whenever the frame or the design resolution changes.
 */
#include "engine/scene/View.h"

namespace engine {

void View::setFrameSize(Size pixels) {
  _frameSize = pixels;
  fit();
}

void View::setDesignResolution(Size designSize, ResolutionPolicy policy) {
  _designSize = designSize;
  _policy = policy;
  fit();
}

void View::fit() {
  const float aspect = _frameSize.width / _frameSize.height;
  // With FixedWidth, a design width of 1280 on a 2400 by 1080 frame gives 1280 by 576.
  _winSize = _policy == ResolutionPolicy::FixedHeight
                 ? Size{std::round(_designSize.height * aspect), _designSize.height}
                 : Size{_designSize.width, std::round(_designSize.width / aspect)};
}

}  // namespace engine
