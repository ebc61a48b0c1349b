#pragma once

#include <stdexcept>
#include <string>

namespace playtest {

enum class ExitStatus { Done, ExpectationFailed, BadScript, FatalError };

/// Ends a run. Any other exception is the game's, and counts as a fatal error.
struct Failure : std::runtime_error {
  Failure(ExitStatus status, const std::string& message) : std::runtime_error(message), status(status) {}

  ExitStatus status;
};

inline Failure badScript(const std::string& message) { return {ExitStatus::BadScript, message}; }
inline Failure unmet(const std::string& message) { return {ExitStatus::ExpectationFailed, message}; }

}  // namespace playtest
