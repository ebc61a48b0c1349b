#pragma once

#include "game/core/Prelude.h"

/// The stage's camera. It moves itself, and so all it holds, to keep one node near the middle of the window without
/// showing anything beyond its own content size. It rests until that node has strayed, then glides after it.
class FollowNodeLayer : public Node {
 public:
  FollowNodeLayer();

  /// Snaps to the node: at once if it is running, else when the camera enters the scene.
  virtual void setFollow(Node* node);
  /// One step towards the node. A time of 0 or less goes all the way.
  virtual void updateFollow(float dt);

  void update(float dt) override;

 protected:
  void onEnter() override { updateFollow(0); }

 private:
  Vec2 getTarget() const;

  bool _following = false;
  float _followSpeed = 500;  // px/s
  Vec2 _screenCenter;
  RefPtr<Node> _followNode;
};
