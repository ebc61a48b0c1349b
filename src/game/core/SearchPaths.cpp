#include "game/core/SearchPaths.h"

#include "engine/files/Files.h"

void addAssetSearchPaths() {
  for (const char* folder : {"anims", "anims/players", "anims/enemies", "anims/objects", "anims/ingame", "anims/ui",
                             "background", "images", "maps", "fonts", "particles", "sound"}) {
    engine::files::addSearchPath(folder);
  }
}
