#pragma once

#include <vector>

#include "engine/widgets/Widget.h"
#include "game/core/Prelude.h"

class SpineNode;
class UIButtonStage;

/// One page of the stage map: a zone's scenery, a button for each stage, and the hero who walks between them.
/// Zones and stages count from 0.
class UIZoneMap : public engine::Widget {
 public:
  /// Throws when the zone's entry in "configs/stage_maps.json" has no "turnsPos".
  explicit UIZoneMap(int zone);

  /// The page has become current. Unless the zone is locked, the hero stands on its last open stage (`fromHome`) or on
  /// the current one, and that stage of this zone becomes the current stage.
  void activeMap(bool fromHome);
  /// The page is being left: a walk ends where it is.
  void deactiveMap();
  /// Walks the hero to a stage and opens its popup. Does nothing for a stage that the zone lacks.
  void gotoStage(int stage);

  /// As of the last activeMap().
  int getStarCount() const { return _starCount; }

 private:
  using Path = std::vector<Vec2>;

  void addStage(const Value& path);
  void addHero();
  void addScenery();
  SpineNode* addSceneryLayer(const char* animation, int zOrder);
  /// Does nothing for a locked stage, or during a walk.
  void onClickStage(int stage);
  void showStars(int stage);
  Path findWay(int from, int to) const;
  void createAndRunCharacterAction(const Path& way);
  void stopWalking();

  int _zone;
  int _starCount = 0;
  bool _walking = false;
  SpineNode* _scenery = nullptr;
  SpineNode* _hero = nullptr;
  std::vector<Path> _paths;  // each leads from the stage before, and ends on its own stage's button
  std::vector<UIButtonStage*> _buttons;
};
