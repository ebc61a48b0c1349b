#pragma once

#include <utility>

#include "skeleton/data/SkeletonData.h"
#include "skeleton/read/Source.h"

namespace skeleton {

/// The position of the item that a file refers to.
template <class Item>
int resolve(const std::vector<Item>& items, const std::string& name) {
  const int index = indexByName(items, name);
  if (index == kNotFound) throw FormatError("nothing is called '" + name + "'");
  return index;
}

/// The same, where an empty name stands for no item.
template <class Item>
int resolveOptional(const std::vector<Item>& items, const std::string& name) {
  return name.empty() ? kNotFound : resolve(items, name);
}

/// Appends an item under a name that no other has.
template <class Item>
Item& declare(std::vector<Item>& items, std::string name) {
  constexpr size_t kMaxItems = 1024;  // names are searched one by one
  require(items.size() < kMaxItems, "a list is too long");
  require(!name.empty() && indexByName(items, name) == kNotFound, "a name is missing or taken");
  items.emplace_back().name = std::move(name);
  return items.back();
}

/// What one of the format's fixed words means.
template <class Meaning, size_t Count>
Meaning meaningOf(const std::string& word, const std::pair<std::string_view, Meaning> (&words)[Count]) {
  for (const auto& [candidate, meaning] : words) {
    if (candidate == word) return meaning;
  }
  throw FormatError("'" + word + "' has no meaning here");
}

}  // namespace skeleton
