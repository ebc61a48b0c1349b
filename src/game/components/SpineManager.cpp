/*
 * Loads skeletons and atlases on first request and hands out shared copies afterwards. newAnim and
 * preLoad both go through loadSkelData, which asks for the atlas only when the skeleton is not
 * cached. Both maps are filled by the same helper, and the records are shared pointers, so
 * dropping one from a map does not take it from its users.
 */
#include "game/components/SpineManager.h"

#include "game/core/Prelude.h"
#include "skeleton/read/Loader.h"

namespace {
const SingletonInstance<SpineManager> instance;

// load runs only on a miss, so whatever it would fetch in turn is left alone on a hit.
template <typename Cache, typename Load>
typename Cache::mapped_type cached(Cache& cache, const std::string& key, const Load& load) {
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  typename Cache::mapped_type record = load();
  if (record) cache.emplace(key, record);
  return record;
}
}  // namespace

SpineNode* SpineManager::newAnim(const std::string& skeleton, const std::string& atlas, float scale) {
  return SpineNode::createWithSpinData(loadSkelData(skeleton, atlas, scale));
}

SpineNode* SpineManager::newAnim(const std::string& skeleton, float scale) {
  return newAnim(skeleton, skeleton, scale);
}

void SpineManager::preLoad(const std::string& skeleton, const std::string& atlas, float scale) {
  loadSkelData(skeleton, atlas, scale);
}

std::shared_ptr<const SpineSkelData> SpineManager::loadSkelData(const std::string& skeleton, const std::string& atlas,
                                                                float scale) {
  // The scale is part of the key, because the data is loaded for one scale: "coin" with atlas
  // "ingame_anim" at 1 becomes "coin_ingame_anim_1.000000", and at 0.5 it is a separate record.
  return cached(_skeletons, format("%s_%s_%f", skeleton.c_str(), atlas.c_str(), scale),
                [&] { return skeleton::loadSkeleton(skeleton, loadSkelAtlas(atlas), scale); });
}

std::shared_ptr<const SpineAtlasData> SpineManager::loadSkelAtlas(const std::string& atlas) {
  return cached(_atlases, atlas, [&] { return skeleton::loadAtlas(atlas); });
}

void SpineManager::purgeCache() {
  _skeletons.clear();
  _atlases.clear();
}

void SpineManager::removeUnused() {
  // A count of 1 is the map's own reference.
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // Skeletons go first: if one of them held the last outside reference to an atlas, that atlas can
  // go in the same call.
  std::erase_if(_skeletons, isUnused);
  std::erase_if(_atlases, isUnused);
}
