#pragma once

#include "engine/widgets/PageView.h"

/// Pages that only code can turn, and of which only those in view are shown. A wide window reaches past the view,
/// so a page fades as it leaves instead of being cut off.
class StagePageView : public engine::PageView {
 public:
  explicit StagePageView(engine::Size size);

  void update(float dt) override;
  void showPagesInView();
};
