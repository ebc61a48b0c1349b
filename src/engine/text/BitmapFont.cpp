/*
 * Reads a text description of letters on one picture and draws laid-out text with them. parse()
 * takes a line at a time by its leading tag and passes over tags it does not know. Measures stay
 * in texels and are divided by the texel size when asked for, so they come out as fractions of the
 * font size.
 */
#include "engine/text/BitmapFont.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/base/Value.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {
/// The `key=value` pairs on the rest of a line.
Value readFields(std::istream& line) {
  ValueMap fields;
  // A quoted value keeps its spaces and a bare one ends at the next space. The first field without
  // a value ends the loop.
  for (std::string key, value; std::getline(line >> std::ws, key, '=') >> std::quoted(value);) fields[key] = value;
  return fields;
}
}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::parse(const std::string& bytes, const std::string& file) {
  auto font = std::make_unique<BitmapFont>();
  RefPtr<Texture> page;
  std::istringstream lines(bytes);
  for (std::string text; std::getline(lines, text);) {
    std::istringstream line(text);
    std::string tag;
    line >> tag;
    const Value fields = readFields(line);
    const auto number = [&](std::string_view key) { return fields[key].asFloat(); };
    if (tag == "info") {
      font->_texelSize = number("size");
      if (number("density") > 0) font->_density = number("density");
    } else if (tag == "common") {
      font->_lineHeight = number("lineHeight");
    } else if (tag == "page") {
      page = TextureCache::get().load(std::filesystem::path(file).replace_filename(fields["file"].asString()).native());
    } else if (tag == "char") {
      font->_letters[fields["id"].asInt()] = {{number("x"), number("y"), number("width"), number("height")},
                                              {number("xoffset"), number("yoffset")},
                                              number("xadvance")};
    }
  }
  // The texel size is a divisor in every measure, so a font without a positive one is refused.
  if (!page || !(font->_texelSize > 0)) return nullptr;
  font->_page = makeRef<SpriteFrame>(
      page, SpriteFrame::Layout{.size = page->getSize(), .patches = {{Rect::at({}, page->getSize())}}});
  return font;
}

float BitmapFont::getAdvance(char32_t letter) const {
  const auto found = _letters.find(letter);
  return found == _letters.end() ? 0 : found->second.advance / _texelSize;
}

void BitmapFont::draw(Renderer& renderer, const Affine& transform, const TextLayout& layout, const Paint& paint) const {
  const float scale = layout.fontSize / _texelSize;
  for (const auto& [code, pen] : layout.letters) {
    const auto found = _letters.find(code);
    if (found == _letters.end()) continue;
    const Letter& letter = found->second;
    // Offsets run down from the pen but y runs up here: offset 4 and height 20 at scale 0.5 put
    // the lower edge 12 below the pen.
    const Vec2 corner = pen + Vec2{letter.offset.x, -letter.offset.y - letter.source.height} * scale;
    _page->draw(renderer, transform, letter.source, Rect::at(corner, letter.source.size() * scale), paint);
  }
}

}  // namespace engine
