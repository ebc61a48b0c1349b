/*
 * Turns a row of held-key sets into script text, joining equal neighbours into a single wait.
 */
#include "solver/Steps.h"

#include <algorithm>

#include "engine/base/Format.h"

namespace solver {

std::string toScript(std::span<const Keys> steps) {
  std::string script;
  Keys held = 0;
  const auto changeTo = [&](Keys keys) {
    forEachChange(std::exchange(held, keys), keys, [&](GameKey key, bool down) {
      script += engine::format("%s %s\n", down ? "press" : "release", nameOf(key));
    });
  };
  for (auto step = steps.begin(); step != steps.end();) {
    changeTo(*step);
    // The scan begins at a step equal to `held`, so `next` always moves on; three equal steps give
    // "wait 18".
    const auto next = std::find_if(step, steps.end(), [&](Keys keys) { return keys != held; });
    script += engine::format("wait %d\n", static_cast<int>(next - step) * kFramesPerStep);
    step = next;
  }
  changeTo(0);
  return script;
}

}  // namespace solver
