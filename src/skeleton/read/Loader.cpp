/*
 * Finds atlas and skeleton files by name, hands their contents to the parsers and reports what
 * fails.
 */
#include "skeleton/read/Loader.h"

#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "skeleton/data/Atlas.h"
#include "skeleton/read/SkeletonReader.h"

namespace skeleton {

std::shared_ptr<const Atlas> loadAtlas(const std::string& name) {
  const std::string path = engine::files::resolve(name + ".atlas");
  // The second argument is the folder with its slash: "art/hero.atlas" gives "art/". Without a
  // slash, `npos + 1` wraps to 0 and the folder is empty.
  auto atlas = Atlas::parse(engine::files::read(path).value_or(""), path.substr(0, path.rfind('/') + 1));
  if (!atlas) engine::diagnostics::reportMissing(name + ".atlas");
  return atlas;
}

std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& name, std::shared_ptr<const Atlas> atlas,
                                                 float scale) {
  ReadResult result;
  // A ".skel" that exists but is faulty does not fall back to the ".json".
  if (const auto bytes = engine::files::read(name + ".skel")) {
    result = readBinary(*bytes, std::move(atlas), scale);
  } else if (const auto text = engine::files::read(name + ".json")) {
    result = readJson(*text, std::move(atlas), scale);
  }
  if (!result.error.empty()) engine::diagnostics::warn("skeleton " + name + ": " + result.error);
  if (!result.data) engine::diagnostics::reportMissing(name + ".skel");
  return result.data;
}

}  // namespace skeleton
