/*
 * Cuts a script line into words and hands them out from the front.
 */
#include "playtest/Words.h"

#include <iomanip>
#include <sstream>

namespace playtest {

Words Words::split(const std::string& line) {
  std::istringstream stream(line);
  std::deque<std::string> words;
  // Spaces are skipped before the peek, so a # counts only where a word would start: a#b stays
  // whole.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
  return Words(std::move(words));
}

std::string Words::take() {
  if (empty()) throw badScript("an argument is missing");
  std::string word = std::move(_words.front());
  _words.pop_front();
  return word;
}

std::string Words::takeRest() {
  std::string text = take();
  while (!empty()) text += ' ' + take();
  return text;
}

}  // namespace playtest
