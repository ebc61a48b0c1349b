#pragma once

#include <string>

/// The absolute path of something in the source tree, such as "assets".
std::string projectPath(const std::string& relative);
