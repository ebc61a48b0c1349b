#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// A GL program: the one vertex shader, and a fragment shader that is compiled when it is first used.
class Program {
 public:
  enum Attribute : unsigned { kPosition, kUv, kLight, kDark };

  /// `fragmentBody` must be a literal. It sees `image`, `threshold`, `uv`, `light` and `dark`.
  explicit Program(const char* fragmentBody) : _fragmentBody(fragmentBody) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  /// Throws when the driver refuses the shaders.
  void use(Size window, float threshold);

 private:
  void link();

  const char* _fragmentBody;
  unsigned _name = 0;
  int _windowLocation = 0;
  int _thresholdLocation = 0;
};

}  // namespace engine
