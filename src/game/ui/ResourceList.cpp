/*
 * Turns the names in a section of the resource file into lists of files to load, checking each
 * against the disk on the way. Sections add up, so one list can take the common section and then
 * another.
 */
#include "game/ui/ResourceList.h"

#include <algorithm>

#include "engine/files/Files.h"
#include "game/core/Utils.h"

namespace {

using engine::files::exists;

/// Empty when the skeleton has no atlas.
std::string findAtlas(const std::string& skeleton, const Value& atlases) {
  // An atlas named like the skeleton wins; only without one are the shared atlases searched for a
  // list that holds this skeleton.
  if (exists(skeleton + ".atlas")) return skeleton;
  for (const auto& [atlas, skeletons] : atlases.asMap()) {
    if (std::ranges::count(skeletons.asVector(), Value(skeleton)) > 0) return atlas;
  }
  return {};
}

}  // namespace

void ResourceList::addSection(const Value& section, const Value& atlases) {
  for (const Value& name : section["images"].asVector()) addImage(name.asString());
  for (const Value& name : section["plists"].asVector()) addSheet(name.asString());
  for (const Value& file : section["sounds"].asVector()) {
    if (exists(file.asString())) sounds.push_back(file.asString());
  }
  for (const Value& name : section["spines"].asVector()) {
    const std::string skeleton = name.asString();
    const std::string atlas = findAtlas(skeleton, atlases);
    if (!atlas.empty() && (exists(skeleton + ".skel") || exists(skeleton + ".json")))
      spines.push_back({skeleton, atlas});
  }
}

void ResourceList::addImage(const std::string& name) {
  const std::string file = Utils::getFilePath(name);
  // Each image is kept once, however many sections or sheets name it.
  if (!file.empty() && std::ranges::count(images, file) == 0) images.push_back(file);
}

void ResourceList::addSheet(const std::string& name) {
  // A sheet needs both its plist and its picture; with either absent, neither is listed.
  if (!exists(name + ".plist") || Utils::getFilePath(name).empty()) return;
  addImage(name);
  plists.push_back(name + ".plist");
}
