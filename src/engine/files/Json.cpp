/*
 * Turns JSON text, or the contents of a file, into a RapidJSON document. The file reader uses the
 * same parse as text in memory, which checks for emptiness and depth before RapidJSON sees the
 * text. The parse reports failure through its result, the file reader by throwing.
 */
#include "engine/files/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

// Counts open brackets in a plain loop, so the check itself cannot exhaust the stack. 64 levels
// pass, and the 65th ends the scan. Unbalanced text may take the depth below zero, but the parser
// refuses such text anyway.
bool isNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char character = text[i];
    if (character == '"') {
      inString = !inString;
    } else if (inString) {
      // Steps over the escaped character, so that an escaped quote does not end the string.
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

bool parseJson(std::string_view text, rapidjson::Document& document, std::string* problem) {
  document.SetNull();
  std::string found;
  if (text.empty()) {
    found = "it is empty";
  } else if (isNestedTooDeeply(text)) {
    found = "it is nested too deeply";
  } else if (document.Parse(text.data(), text.size()).HasParseError()) {
    std::string_view what = rapidjson::GetParseError_En(document.GetParseError());
    if (what.ends_with('.')) what.remove_suffix(1);
    found = format("%.*s at byte %zu", static_cast<int>(what.size()), what.data(), document.GetErrorOffset());
    document.SetNull();
  }
  // Written on success too, which empties whatever the caller's string held.
  if (problem) *problem = found;
  return found.empty();
}

bool readJsonFile(const std::string& path, rapidjson::Document& document) {
  document.SetNull();
  const auto text = files::read(path);
  if (!text) return false;
  std::string problem;
  if (!parseJson(*text, document, &problem)) throw std::runtime_error(path + " is damaged: " + problem);
  return true;
}

}  // namespace engine
