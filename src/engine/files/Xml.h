#pragma once

#include <string_view>

#include "engine/base/Value.h"

namespace engine {

/// Hears an XML document from start to end.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;

  /// The attributes are all strings.
  virtual void startElement(std::string_view name, const ValueMap& attributes) = 0;
  virtual void endElement(std::string_view /*name*/) {}
  virtual void text(std::string_view /*text*/) {}
};

/// False, with nothing told to the handler, when the document is not well formed or is nested too deeply.
bool parseXml(std::string_view document, XmlHandler& handler);

}  // namespace engine
