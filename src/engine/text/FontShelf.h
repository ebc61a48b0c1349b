#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/files/Files.h"

namespace engine {

/// The font of a file, read on first use with `T::parse(bytes, file)` and never freed. Null, and reported as missing,
/// when the file is absent or damaged. Main thread only.
template <typename T>
const T* findFont(const std::string& file) {
  const auto [entry, isNew] = immortal<std::map<std::string, std::unique_ptr<T>>>().try_emplace(file);
  if (isNew) {
    if (auto bytes = files::read(file)) entry->second = T::parse(std::move(*bytes), file);
    if (!entry->second) diagnostics::reportMissing(file);
  }
  return entry->second.get();
}

}  // namespace engine
