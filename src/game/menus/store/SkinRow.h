#pragma once

#include "engine/widgets/ImageView.h"
#include "game/core/Prelude.h"

struct Skin;

/// A skin in the inventory's list: described when it is owned, grey and priced when not. It is named "skin" and its
/// index.
class SkinRow : public engine::ImageView {
 public:
  SkinRow(int index, const Skin& skin, bool owned);

  void setEquipped(bool equipped) { _equipMark->setVisible(equipped); }
  /// The skin has been bought.
  void unlock();

 private:
  void addPrice(int gems);

  Node* _description;
  Node* _equipMark;
  Node* _offer;
};
