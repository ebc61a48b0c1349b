#pragma once

#include <charconv>
#include <deque>
#include <optional>
#include <string>

#include "playtest/Failure.h"

namespace playtest {

/// Nothing unless the whole text is a number of that type.
template <typename T>
std::optional<T> parseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The words of a command, taken one by one. A word that is absent or of the wrong kind is a bad script.
class Words {
 public:
  explicit Words(std::deque<std::string> words) : _words(std::move(words)) {}
  /// Splits at spaces, but for those within double quotes, and stops at a word that starts with `#`.
  static Words split(const std::string& line);

  std::size_t size() const { return _words.size(); }
  bool empty() const { return _words.empty(); }

  std::string take();
  /// All that are left, joined by spaces.
  std::string takeRest();
  template <typename T>
  T takeNumber() {
    const std::string word = take();
    if (const auto number = parseNumber<T>(word)) return *number;
    throw badScript("not a usable number: " + word);
  }

 private:
  std::deque<std::string> _words;
};

}  // namespace playtest
