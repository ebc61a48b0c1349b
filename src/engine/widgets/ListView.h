#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view that lines its items up from its top left corner, by their content sizes.
///
/// Items are placed when the list changes, so they may be moved about in between. A list that is emptied and filled
/// again within a tick keeps its offset.
class ListView : public ScrollView {
 public:
  using ScrollView::ScrollView;

  /// Give the item its size first.
  void addItem(Node* item);
  void removeAllItems();
  const std::vector<RefPtr<Node>>& getItems() const { return _items; }

  /// The gap between two items.
  void setItemMargin(float margin);
  /// The gap before the first item and after the last.
  void setPadding(float padding);
  float getPadding() const { return _padding; }

 private:
  float lengthOf(const Node& item) const;
  void arrange();

  std::vector<RefPtr<Node>> _items;
  float _itemMargin = 0;
  float _padding = 0;
};

}  // namespace engine
