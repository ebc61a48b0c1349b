/*
 * Reads the command line in one pass from left to right. Words that are neither options nor their
 * values are collected as names, and whatever is not given keeps the default from the struct.
 * Values are checked together at the end, and each refusal is an exception whose text is meant for
 * the user.
 */
#include "Options.h"

#include <stdexcept>

namespace {
constexpr int kHexadecimal = 16;
constexpr const char* kUsage = R"(Shows skeletons as the game draws them.

  contact_sheet SKELETON [ANIMATION...]          a strip of frames for each animation, or for all
  contact_sheet --cast SKELETON[:ANIMATION]...   many skeletons side by side

An ANIMATION may hold *, or lay several on rising tracks: move+move_hand_attack+tint.

  -o FILE            the picture to write (contact_sheet.png)
  --scale NUMBER     1 is game size (1)
  --frames NUMBER    to a strip, from the first to the last (8)
  --skin NAME
  --boxes            outline the box attachments in red and the bounds in white
  --background HEX   (a9cfe0)
  --assets FOLDER    in place of the project's
  --atlas NAME       if it is neither the skeleton's own nor the in-level one)";
}  // namespace

Options Options::parse(std::span<char*> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string word = arguments[i];
    // Moves the loop's own index on, so the next word is used up as the value whatever it looks
    // like: "-o --boxes" names a file "--boxes".
    const auto value = [&] {
      if (++i == arguments.size()) throw std::invalid_argument(word + " needs a value");
      return std::string(arguments[i]);
    };
    if (word == "-o") {
      options.output = value();
    } else if (word == "--scale") {
      options.scale = std::strtof(value().c_str(), nullptr);
    } else if (word == "--frames") {
      options.frames = std::atoi(value().c_str());
    } else if (word == "--skin") {
      options.skin = value();
    } else if (word == "--assets") {
      options.assets = value();
    } else if (word == "--atlas") {
      options.atlas = value();
    } else if (word == "--background") {
      options.background = engine::Color::fromRgb(std::strtoul(value().c_str(), nullptr, kHexadecimal));
    } else if (word == "--boxes") {
      options.boxes = true;
    } else if (word == "--cast") {
      options.cast = true;
    } else if (word.starts_with('-')) {
      // Reached only by unknown options, so --help shows the usage too.
      throw std::invalid_argument(kUsage);
    } else {
      options.names.push_back(word);
    }
  }
  // Text that is no number parses as 0 and is refused here, for the scale as for the frames.
  // Writing !(scale > 0) also refuses NaN, which scale <= 0 would let through.
  if (options.names.empty() || !(options.scale > 0) || options.frames < 1) throw std::invalid_argument(kUsage);
  return options;
}
