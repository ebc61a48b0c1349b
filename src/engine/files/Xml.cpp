/*
 * Parses a document into a tinyxml2 tree and replays that tree to an XmlHandler in document order.
 * The tree is complete before the first call, which is why a malformed document reaches the
 * handler not even in part.
 */
#include "engine/files/Xml.h"

#include <tinyxml2.h>

namespace engine {
namespace {

class Visitor final : public tinyxml2::XMLVisitor {
 public:
  explicit Visitor(XmlHandler& handler) : _handler(handler) {}

 private:
  // Names and text point into the tree, and the attribute map lasts for one call, so a handler
  // must copy what it wants to keep.
  bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override {
    ValueMap attributes;
    for (; attribute; attribute = attribute->Next()) attributes.emplace(attribute->Name(), attribute->Value());
    _handler.startElement(element.Name(), attributes);
    // False would make tinyxml2 skip this element's children.
    return true;
  }

  bool VisitExit(const tinyxml2::XMLElement& element) override {
    _handler.endElement(element.Name());
    return true;
  }

  bool Visit(const tinyxml2::XMLText& text) override {
    _handler.text(text.Value());
    return true;
  }

  XmlHandler& _handler;
};

}  // namespace

bool parseXml(std::string_view document, XmlHandler& handler) {
  tinyxml2::XMLDocument tree;
  // Empty input counts as an error in tinyxml2, so it gives false as well.
  if (tree.Parse(document.data(), document.size()) != tinyxml2::XML_SUCCESS) return false;
  Visitor visitor(handler);
  return tree.Accept(&visitor);
}

}  // namespace engine
