#pragma once

#include <functional>
#include <string>

#include "game/core/Prelude.h"

namespace engine {
class Sprite;
}
class SoundComponent;
class SpineNode;

/// The look of one tile or small object: a still picture or a skeleton, centred, one showing at a time.
class TileView : public Node {
 public:
  explicit TileView(Size size);

  /// These replace what they made before; an empty name changes nothing.
  void initImage(const std::string& name);
  void initSpine(const std::string& name);

  /// Replaces the picture and shows it.
  void setImage(const std::string& name);
  /// Shows the skeleton; false if there is none with that animation. `onComplete` comes the tick after a one-shot ends.
  bool setAnimation(const std::string& name, bool loop, std::function<void()> onComplete = {});
  /// Loops "idle", or else shows the picture.
  void idle();
  /// Plays "broken", if there is one, and then calls `onDone` or, without it, removes the view.
  void destroy(std::function<void()> onDone = {});

  /// A note of the owner's that another look stands in for this view. It changes nothing that is shown.
  TileView* ignoreUpdateVisible() { return setUpdateVisible(false); }
  TileView* enableUpdateVisible() { return setUpdateVisible(true); }

  SoundComponent* getSoundComponent() const { return _soundComponent; }
  engine::Sprite* getImage() const { return _image; }
  SpineNode* getSkeleton() const { return _skeleton; }

 private:
  TileView* setUpdateVisible(bool update) {
    _updateVisible = update;
    return this;
  }
  void addCentred(Node* look);
  void showSkeleton(bool skeleton);

  SoundComponent* _soundComponent;
  engine::Sprite* _image = nullptr;
  SpineNode* _skeleton = nullptr;
  bool _updateVisible = true;
};
