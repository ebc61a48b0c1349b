#pragma once

#include <functional>

#include "game/ui/LoadingType.h"
#include "game/ui/ResourceList.h"

/// Empties the caches and fills them for the menus or for the current stage: map, images, sounds, then skeletons.
/// It starts on its first tick in the scene. Two must not run at once.
class Loading : public Node {
 public:
  /// Reads "configs/resources.json", once. The first call may come from a worker.
  static void initConfig();

  /// `completion` runs in a later tick than the last step, and may remove this node.
  Loading(LoadingType type, std::function<void()> completion);

  /// From 0 to 1.
  float getProgress() const { return _progress; }
  void update(float dt) override;

 private:
  enum class Step { Waiting, Map, Images, Sounds, Skeletons, Finish };

  void loadMap();
  void loadImages();
  void addStagePictures();
  /// Starts decoding the sounds and skeletons while the images decode. Their own steps come in their turn as before,
  /// and find the work done or under way.
  void decodeAhead() const;
  void followImages();
  void loadSounds();
  void loadSkeletons();
  void advance(Step next, float progress);

  LoadingType _type;
  std::function<void()> _completion;
  ResourceList _resources;
  Step _step = Step::Map;
  std::size_t _imagesLoaded = 0;
  float _progress = 0;
};
