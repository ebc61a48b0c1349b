#include "game/core/SearchPaths.h"

#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/View.h"

namespace {

constexpr const char* kSheetsAtOneTexel = "images/1x";

// Sheets are drawn at one and a half texels to a design pixel. A screen with no more pixels than that takes, where
// there is one, the sheet drawn at one texel to a pixel: it is sharper than the large one shrunk, in under half the
// memory.
bool takesSheetsAtOneTexel(engine::Size drawnPixels, engine::Size winSize) {
  return drawnPixels.width <= winSize.width;
}

}  // namespace

void addAssetSearchPaths(const engine::View& view) {
  engine::files::preferSearchPath(kSheetsAtOneTexel, takesSheetsAtOneTexel(view.getFrameSize(), view.getWinSize()));
  for (const char* folder : {"anims", "anims/players", "anims/enemies", "anims/objects", "anims/ingame", "anims/ui",
                             "background", "images", "maps", "fonts", "particles", "sound"}) {
    engine::files::addSearchPath(folder);
  }
}

void followDrawnSize(const engine::View& view, engine::Size drawnPixels) {
  if (engine::files::preferSearchPath(kSheetsAtOneTexel, takesSheetsAtOneTexel(drawnPixels, view.getWinSize()))) {
    engine::SpriteFrameCache::get().reloadSheets();
  }
}
