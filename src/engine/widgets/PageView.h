#pragma once

#include "engine/widgets/ListView.h"

namespace engine {

/// Pages side by side, each of the view's size. Let go, it settles on one.
class PageView : public ListView {
 public:
  explicit PageView(Size size) : ListView(Axis::Horizontal, size) {}

  void addPage(Node* page);
  int getPageCount() const { return static_cast<int>(getItems().size()); }
  /// The page that fills most of the view.
  int getCurrentPage() const;
  /// Whether any of the page shows.
  bool isPageInView(int page) const;

  void jumpToPage(int page) { jumpTo(offsetOf(page)); }
  void scrollToPage(int page);

 protected:
  void onReleased(float velocity) override;

 private:
  float offsetOf(int page) const { return static_cast<float>(page) * getViewLength(); }
};

}  // namespace engine
