#pragma once

#include <deque>

#include "game/objects/ObjectType.h"
#include "game/objects/PhysicsGround.h"

class ItemBoxAnimation;

/// A block that gives one thing for each bump from below or blow from a shell: first its "items", then its "gold".
/// Emptied, it is plain ground.
class ItemBox : public PhysicsGround {
 public:
  void destroyGround(b2Fixture* fixture, HitType hit) override;
  /// Those still to come.
  const std::deque<ObjectType>& getItems() const { return _items; }

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  virtual void playerHitItem();

  bool _active = true;  // not yet emptied

 private:
  void readContents();
  void releaseItem();
  void releaseCoin();

  ItemBoxAnimation* _itemBoxAnimation = nullptr;
  std::deque<ObjectType> _items;
  int _gold = 0;
};
