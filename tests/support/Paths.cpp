/*
 * Joins a relative path to the source root, which is fixed at build time.
 */
#include "support/Paths.h"

std::string projectPath(const std::string& relative) { return FENDREL_ROOT "/" + relative; }
