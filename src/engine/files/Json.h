#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <string_view>

namespace engine {

/// Parses strict JSON. False, leaving the document null, on any error or when the nesting is so deep that walking the
/// document could overflow the stack; `problem`, when given, then says what is wrong and where.
bool parseJson(std::string_view text, rapidjson::Document& document, std::string* problem = nullptr);

/// A data file that the game ships. False when there is none; a file that is there but is not JSON is damaged, and
/// throws a std::runtime_error that names it and says where.
bool readJsonFile(const std::string& path, rapidjson::Document& document);

}  // namespace engine
