#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/components/SpineNode.h"
#include "game/core/Singleton.h"

/// The cache of skeleton data and atlases, so that all the coins of a level share one copy.
///
/// It has no lock: while the loader's worker preloads, the main thread keeps away.
class SpineManager : public Singleton<SpineManager> {
 public:
  /// Null if the skeleton cannot be read.
  SpineNode* newAnim(const std::string& skeleton, const std::string& atlas, float scale);
  /// The same for a skeleton whose atlas has its name.
  SpineNode* newAnim(const std::string& skeleton, float scale = 1);

  void preLoad(const std::string& skeleton, const std::string& atlas, float scale);
  /// From the ".skel" file if there is one, else from the ".json" file. A failure gives null and is not cached.
  std::shared_ptr<const SpineSkelData> loadSkelData(const std::string& skeleton, const std::string& atlas, float scale);
  std::shared_ptr<const SpineAtlasData> loadSkelAtlas(const std::string& atlas);

  /// Empties the cache. Living nodes keep what they were made from.
  void purgeCache();
  /// Drops what only the cache holds.
  void removeUnused();

 private:
  std::map<std::string, std::shared_ptr<const SpineSkelData>> _skeletons;
  std::map<std::string, std::shared_ptr<const SpineAtlasData>> _atlases;
};
