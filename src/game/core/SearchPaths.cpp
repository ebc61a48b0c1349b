#include "game/core/SearchPaths.h"

#include "engine/files/Files.h"
#include "engine/scene/View.h"

void addAssetSearchPaths(const engine::View& view) {
  // Sheets are drawn at one and a half texels to a design pixel. A screen with no more pixels than that takes, where
  // there is one, the sheet drawn at one texel to a pixel: it is sharper than the large one shrunk, in under half the
  // memory.
  if (view.getFrameSize().width <= view.getWinSize().width) engine::files::addSearchPath("images/1x");
  for (const char* folder : {"anims", "anims/players", "anims/enemies", "anims/objects", "anims/ingame", "anims/ui",
                             "background", "images", "maps", "fonts", "particles", "sound"}) {
    engine::files::addSearchPath(folder);
  }
}
