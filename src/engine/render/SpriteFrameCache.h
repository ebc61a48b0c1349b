#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the loaded ".plist" sheets, by name. Main thread only.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& get();

  /// Does nothing for a sheet that is loaded. False, and reported as missing, when it is absent or damaged.
  bool addSheet(std::string_view plistFile);

  /// A frame of a loaded sheet, or null. Reports nothing.
  SpriteFrame* findFrame(std::string_view name) const;

  /// The one way to name a picture: the frame of that name, else the image file, whose extension may be left out.
  /// Null for an empty name; null, and reported as missing, when there is neither.
  SpriteFrame* findPicture(std::string_view name);

  /// Forgets every sheet and file of which nothing is in use, and then the textures that nothing holds.
  void removeUnused();

  /// Reads every loaded sheet again as the search paths now find it, such as its twin drawn at another density, and
  /// lays each of its frames over the loaded frame of that name, in place, so that whatever shows one shows the other.
  /// The sheets are read and their textures decoded on workers meanwhile, and all the frames change together once every
  /// sheet is there; the old textures go as soon as nothing holds them. A later call overrules one still under way, and
  /// what that one read goes too. Pictures that are files of their own stay as they are.
  void reloadSheets();

  /// The layout of each frame, by its name.
  using Layouts = std::vector<std::pair<std::string, SpriteFrame::Layout>>;

 private:
  using Frames = std::map<std::string, RefPtr<SpriteFrame>, std::less<>>;
  void replaceFrames(std::string_view plistFile, const Layouts& layouts, Texture* texture);
  /// Once no reload is under way, forgets the textures that reloads read and no frame took: those of a reload that a
  /// later one overruled, or of a sheet forgotten meanwhile.
  void forgetUntakenTwins();

  std::map<std::string, Frames, std::less<>> _sheets;
  Frames _files;
  unsigned _reloads = 0;
  unsigned _reloadsUnderWay = 0;
  std::vector<RefPtr<Texture>> _twinTextures;  // read by reloads since none was under way
};

}  // namespace engine
