#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/render/TextureCache.h"
#include "engine/threads/Worker.h"

namespace engine {
namespace {

constexpr unsigned kReaders = 4;  // the sheets read again at once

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

/// What a ".plist" file says of its sheet.
struct Sheet {
  Value frames;
  float density = 1;  // texels to a design pixel
  std::string textureFile;

  /// Nothing, and reported as missing, when the file is absent or damaged. Its texture is the full path of the one
  /// beside the file as it was found, so that a change of folders meanwhile cannot pair it with another's.
  static std::optional<Sheet> read(std::string_view plistFile) {
    const std::string path = files::resolve(plistFile);
    Value sheet = parsePlist(files::read(path).value_or(""));
    const Value& metadata = sheet["metadata"];
    const float density = metadata.contains("density") ? metadata["density"].asFloat() : 1;
    if (!sheet["frames"].isMap() || !(density > 0)) {
      diagnostics::reportMissing(plistFile);
      return std::nullopt;
    }
    return Sheet{
        .frames = sheet["frames"],
        .density = density,
        .textureFile = std::filesystem::path(path).replace_filename(metadata["textureFileName"].asString()).native()};
  }
};

/// A sheet read again as the search paths now find it, on a worker.
struct Twin {
  SpriteFrameCache::Layouts layouts;
  RefPtr<Texture> texture;

  /// Nothing when the sheet or its texture cannot be read.
  static Twin read(const std::string& plistFile) {
    const std::optional<Sheet> sheet = Sheet::read(plistFile);
    if (!sheet) return {};
    Twin twin{.texture = TextureCache::get().load(sheet->textureFile)};
    if (!twin.texture) return {};
    for (const auto& [name, entry] : sheet->frames.asMap())
      twin.layouts.emplace_back(name, readLayout(entry, sheet->density));
    return twin;
  }
};

/// The loaded sheets, read again, until the last of them is there.
struct Reload {
  unsigned number;
  std::vector<std::string> plistFiles;
  std::vector<Twin> twins;  // each written by one task only
  std::size_t waiting;
};

}  // namespace

SpriteFrameCache& SpriteFrameCache::get() { return immortal<SpriteFrameCache>(); }

bool SpriteFrameCache::addSheet(std::string_view plistFile) {
  if (_sheets.contains(plistFile)) return true;
  const std::optional<Sheet> sheet = Sheet::read(plistFile);
  if (!sheet) return false;
  const RefPtr<Texture> texture = TextureCache::get().load(sheet->textureFile);
  if (!texture) return false;
  Frames& frames = _sheets[std::string(plistFile)];
  for (const auto& [name, entry] : sheet->frames.asMap()) {
    frames[name] = makeRef<SpriteFrame>(texture, readLayout(entry, sheet->density));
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

void SpriteFrameCache::reloadSheets() {
  auto reload = std::make_shared<Reload>();
  reload->number = ++_reloads;
  for (const auto& [plistFile, frames] : _sheets) reload->plistFiles.push_back(plistFile);
  reload->twins.resize(reload->plistFiles.size());
  reload->waiting = reload->plistFiles.size();
  if (reload->waiting > 0) ++_reloadsUnderWay;
  for (std::size_t i = 0; i < reload->plistFiles.size(); ++i) {
    Worker::named("sheets-" + std::to_string(i % kReaders))
        .enqueue([reload, i] { reload->twins[i] = Twin::read(reload->plistFiles[i]); },
                 [this, reload] {
                   if (--reload->waiting > 0) return;
                   // All at once, so that no frame shows sheets of both kinds.
                   for (std::size_t sheet = 0; reload->number == _reloads && sheet < reload->twins.size(); ++sheet) {
                     const Twin& twin = reload->twins[sheet];
                     if (twin.texture) replaceFrames(reload->plistFiles[sheet], twin.layouts, twin.texture);
                   }
                   for (Twin& twin : reload->twins) {
                     if (twin.texture) _twinTextures.push_back(std::move(twin.texture));
                   }
                   if (--_reloadsUnderWay == 0) forgetUntakenTwins();
                 });
  }
}

void SpriteFrameCache::replaceFrames(std::string_view plistFile, const Layouts& layouts, Texture* texture) {
  const auto found = _sheets.find(plistFile);
  if (found == _sheets.end()) return;  // forgotten meanwhile
  std::vector<const Texture*> forgotten;
  for (const auto& [name, layout] : layouts) {
    const auto frame = found->second.find(name);
    if (frame == found->second.end()) continue;
    Texture* old = frame->second->getTexture();
    if (old != texture && std::ranges::count(forgotten, old) == 0) {
      forgotten.push_back(old);
      TextureCache::get().remove(old);  // it goes with the last frame that lets go
    }
    frame->second->replace(texture, layout);
  }
}

void SpriteFrameCache::forgetUntakenTwins() {
  std::set<const Texture*> taken;
  for (const auto& [plistFile, frames] : _sheets) {
    for (const auto& [name, frame] : frames) taken.insert(frame->getTexture());
  }
  for (const auto& [name, frame] : _files) taken.insert(frame->getTexture());
  // Whatever holds one still, such as a loading screen, keeps it as long as it needs.
  for (const RefPtr<Texture>& texture : std::exchange(_twinTextures, {})) {
    if (!taken.contains(texture)) TextureCache::get().remove(texture);
  }
}

}  // namespace engine
