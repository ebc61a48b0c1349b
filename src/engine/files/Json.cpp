#include "engine/files/Json.h"

#include <rapidjson/document.h>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

bool isNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char character = text[i];
    if (character == '"') {
      inString = !inString;
    } else if (inString) {
      if (character == '\\') ++i;
    } else if (character == '[' || character == '{') {
      ++depth;
    } else if (character == ']' || character == '}') {
      --depth;
    }
  }
  return depth > kMaxDepth;
}

}  // namespace

bool parseJson(std::string_view text, rapidjson::Document& document) {
  document.SetNull();
  return !text.empty() && !isNestedTooDeeply(text) && !document.Parse(text.data(), text.size()).HasParseError();
}

}  // namespace engine
