#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Up to four whole numbers in braces, as in "{{1,2},{3,4}}".
std::array<float, 4> readNumbers(const Value& value) {
  std::string text = value.asString();
  std::ranges::replace_if(
      text, [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
  std::array<float, 4> n{};
  std::sscanf(text.c_str(), "%f %f %f %f", &n[0], &n[1], &n[2], &n[3]);
  return n;
}

Rect readRect(const Value& value) {
  const auto [x, y, width, height] = readNumbers(value);
  return {x, y, width, height};
}

SpriteFrame::Layout readLayout(const Value& entry, float density) {
  const Rect packed = readRect(entry["frame"]);
  const Vec2 trim = readRect(entry["sourceColorRect"]).origin();
  const Vec2 source = readRect(entry["sourceSize"]).origin() / density;
  SpriteFrame::Layout layout{
      .size = {std::round(source.x), std::round(source.y)},
      .origin = packed.origin() - trim,
      .density = density,
      .patches = {{Rect::at(trim / density, packed.size() / density), entry["opaque"].asBool()}}};
  if (entry.contains("insets")) {
    const auto [left, top, right, bottom] = readNumbers(entry["insets"]);
    layout.center = Rect{left, top, layout.size.width - left - right, layout.size.height - top - bottom};
  }
  return layout;
}

std::string findImageFile(std::string_view name) {
  for (const char* extension : {".pvr.ccz", ".png", ".jpg"}) {
    if (std::string file = std::string(name) + extension; files::exists(file)) return file;
  }
  return std::string(name);
}

bool isInUse(const std::pair<const std::string, RefPtr<SpriteFrame>>& entry) {
  return entry.second->getReferenceCount() > 1;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::get() { return immortal<SpriteFrameCache>(); }

bool SpriteFrameCache::addSheet(std::string_view plistFile) {
  if (_sheets.contains(plistFile)) return true;
  const Value sheet = parsePlist(files::read(plistFile).value_or(""));
  const Value& metadata = sheet["metadata"];
  const float density = metadata.contains("density") ? metadata["density"].asFloat() : 1;
  if (!sheet["frames"].isMap() || !(density > 0)) {
    diagnostics::reportMissing(plistFile);
    return false;
  }
  const RefPtr<Texture> texture = TextureCache::get().load(
      std::filesystem::path(plistFile).replace_filename(metadata["textureFileName"].asString()).native());
  if (!texture) return false;
  Frames& frames = _sheets[std::string(plistFile)];
  for (const auto& [name, entry] : sheet["frames"].asMap()) {
    frames[name] = makeRef<SpriteFrame>(texture, readLayout(entry, density));
  }
  return true;
}

SpriteFrame* SpriteFrameCache::findFrame(std::string_view name) const {
  for (const auto& [file, frames] : _sheets) {
    if (const auto found = frames.find(name); found != frames.end()) return found->second;
  }
  return nullptr;
}

SpriteFrame* SpriteFrameCache::findPicture(std::string_view name) {
  if (name.empty()) return nullptr;
  if (SpriteFrame* frame = findFrame(name)) return frame;
  if (const auto found = _files.find(name); found != _files.end()) return found->second;
  const RefPtr<Texture> texture = TextureCache::get().load(findImageFile(name));
  if (!texture) return nullptr;
  return _files[std::string(name)] = makeRef<SpriteFrame>(texture);
}

void SpriteFrameCache::removeUnused() {
  std::erase_if(_sheets, [](const auto& sheet) { return std::ranges::none_of(sheet.second, isInUse); });
  std::erase_if(_files, std::not_fn(isInUse));
  TextureCache::get().removeUnused();
}

}  // namespace engine
