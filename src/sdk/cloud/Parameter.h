#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

/// A named value: part of an event, or a default of the remote configuration.
struct Parameter {
  std::string name;
  std::variant<bool, std::int64_t, double, std::string> value;
};

using Parameters = std::vector<Parameter>;

}  // namespace sdk
