/*
 * Builds a Value from an XML property list as the parser walks it. Each start tag pushes an entry,
 * text and finished children gather in the top one, and each end tag turns that entry into a Value
 * and adds it to the one beneath.
 */
#include "engine/files/Plist.h"

#include "engine/files/Xml.h"

namespace engine {
namespace {

class PlistReader : public XmlHandler {
 public:
  Value getRoot() const { return _open.front().items.empty() ? Value() : _open.front().items.front(); }

  void startElement(std::string_view, const ValueMap&) override { _open.emplace_back(); }
  void text(std::string_view text) override { _open.back().text += text; }

  void endElement(std::string_view name) override {
    Value value = toValue(name, std::move(_open.back()));
    _open.pop_back();
    _open.back().items.push_back(std::move(value));
  }

 private:
  struct Element {
    std::string text;
    ValueVector items;
  };

  static Value toValue(std::string_view name, Element element) {
    ValueVector& items = element.items;
    if (name == "true" || name == "false") return name == "true";
    if (name == "plist") return items.empty() ? Value() : items.front();
    if (name == "array") return std::move(items);
    // Keys and numbers end up here as well, as plain text.
    if (name != "dict") return std::move(element.text);
    ValueMap map;
    // Children alternate between key and value. Of five, 0 pairs with 1 and 2 with 3, and the last
    // is dropped; a repeated key keeps its last value.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) map[items[i].asString()] = items[i + 1];
    return map;
  }

  // Starts with one entry that no tag opened, so that the root element also has a parent to join,
  // where getRoot finds it.
  std::vector<Element> _open{1};
};

}  // namespace

Value parsePlist(std::string_view document) {
  PlistReader reader;
  return parseXml(document, reader) ? reader.getRoot() : Value();
}

}  // namespace engine
