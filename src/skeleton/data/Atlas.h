#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {

/// Says where on which picture file each part of a skeleton lies. It holds no textures, so any thread may read one.
class Atlas {
 public:
  struct Page {
    std::string file;
    int width = 0;
    int height = 0;
  };

  /// In texels from the top left of a page.
  struct Region {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int trimmedLeft = 0;
    int trimmedTop = 0;
  };

  /// Null if the text is cut short or corrupt. `folder` goes before the names of the pages' files.
  static std::shared_ptr<const Atlas> parse(std::string_view text, const std::string& folder = {});

  const Region* findRegion(std::string_view name) const;
  const std::vector<Page>& getPages() const { return _pages; }
  /// Texels to a design pixel.
  float getDensity() const { return _density; }

 private:
  bool readPage(std::istream& words, const std::string& folder);
  bool readRegion(std::istream& words);

  float _density = 1;
  std::vector<Page> _pages;
  std::map<std::string, Region, std::less<>> _regions;
};

}  // namespace skeleton
