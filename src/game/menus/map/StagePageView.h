#pragma once

#include "engine/widgets/PageView.h"

/// Pages that only code can turn, and of which only those in view are shown.
class StagePageView : public engine::PageView {
 public:
  explicit StagePageView(engine::Size size);

  void update(float dt) override;
  void showPagesInView();
};
