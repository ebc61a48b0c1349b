#pragma once

#include <functional>
#include <string>

/// Fetches a short text on a thread that nothing waits for, and hands it to `onAnswer` on the main thread. A failure, a
/// time-out, a status other than success and a body of more than `maxSize` bytes all give no answer.
void requestText(const std::string& url, std::size_t maxSize, std::function<void(const std::string&)> onAnswer);
