#include <cstdlib>
#include <exception>
#include <vector>

#include "desktop/Desktop.h"
#include "engine/base/Diagnostics.h"

namespace {

constexpr engine::Size kDefaultSize{1280, 720};
constexpr int kBadArguments = 2;

std::optional<engine::Size> readSize(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return kDefaultSize;
  return arguments.size() == 2 && arguments[0] == "--size" ? engine::parseWindowSize(arguments[1]) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const auto size = readSize({argv + 1, argv + argc});
  if (!size) {
    engine::diagnostics::warn("usage: fendrel [--size WxH]");
    return kBadArguments;
  }
  try {
    Desktop(*size).run();
  } catch (const std::exception& error) {
    engine::diagnostics::warn(error.what());
    return EXIT_FAILURE;
  }
}
