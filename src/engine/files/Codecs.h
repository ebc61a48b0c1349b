#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// White space is skipped; any other character outside the alphabet fails.
std::optional<std::string> decodeBase64(std::string_view text);

/// Unpacks zlib or gzip data. Fails when the data is damaged or would unpack to more than `maxSize` bytes.
std::optional<std::string> inflate(std::string_view packed, std::size_t maxSize);

}  // namespace engine
