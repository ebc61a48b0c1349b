/*
 * Reads an atlas from words parted by white space: the density, then page and region records, then
 * "end". A region belongs to the page read last before it. An unsound record, an unknown word or a
 * missing "end" gives null, so a caller gets a whole atlas or none.
 */
#include "skeleton/data/Atlas.h"

#include <locale>
#include <sstream>

namespace skeleton {
namespace {
constexpr int kMaxPageSide = 8192;
constexpr float kMinDensity = 0.01f;

// Subtracts rather than adding start and length, which could overflow. A length of 100 on a side
// of 1024 fits up to start 924.
bool fits(int start, int length, int side) { return start >= 0 && length > 0 && start <= side - length; }
}  // namespace

std::shared_ptr<const Atlas> Atlas::parse(std::string_view text, const std::string& folder) {
  auto atlas = std::make_shared<Atlas>();
  std::istringstream words{std::string(text)};
  // The density must be read with a decimal point, whatever locale the program has set.
  words.imbue(std::locale::classic());
  std::string word;
  if (!(words >> word >> atlas->_density) || word != "density" || atlas->_density < kMinDensity) return nullptr;
  while (words >> word) {
    if (word == "end") return atlas;
    const bool sound = word == "page" ? atlas->readPage(words, folder) : word == "region" && atlas->readRegion(words);
    if (!sound) break;
  }
  return nullptr;
}

const Atlas::Region* Atlas::findRegion(std::string_view name) const {
  const auto found = _regions.find(name);
  return found == _regions.end() ? nullptr : &found->second;
}

bool Atlas::readPage(std::istream& words, const std::string& folder) {
  Page& page = _pages.emplace_back();
  words >> page.file >> page.width >> page.height;
  page.file.insert(0, folder);
  return words && fits(0, page.width, kMaxPageSide) && fits(0, page.height, kMaxPageSide);
}

bool Atlas::readRegion(std::istream& words) {
  if (_pages.empty()) return false;
  std::string name;
  Region region{.page = static_cast<int>(_pages.size()) - 1};
  words >> name >> region.x >> region.y >> region.width >> region.height >> region.trimmedLeft >> region.trimmedTop;
  const Page& page = _pages.back();
  // A name that is already taken, on this page or an earlier one, makes emplace() report false and
  // the whole text count as corrupt.
  return words && fits(region.x, region.width, page.width) && fits(region.y, region.height, page.height) &&
         _regions.emplace(name, region).second;
}

}  // namespace skeleton
