#pragma once

#include <optional>

#include "engine/render/BatchList.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace engine {

/// The renderer's GL side: shaders, buffers and state.
class Pipeline {
 public:
  Pipeline();
  ~Pipeline();

  /// Clears the whole surface to black.
  void beginFrame(Size window, const Rect& viewport);
  /// With a threshold, texels whose alpha is not above it are left out.
  void draw(const Batch& batch, std::optional<float> alphaThreshold);

  /// Each level of nesting has one bit of the stencil buffer. What is drawn next shapes that level and is not seen.
  void writeStencil(int level, bool inverted);
  /// What is drawn next shows only where the first `depth` levels all let it.
  void testStencil(int depth);

 private:
  Program& chooseProgram(const Batch& batch, bool cutsOut);

  Program _solid;
  Program _plain;
  Program _tinted;
  Program _full;
  Program _cutOut;
  RefPtr<Texture> _white;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
  Size _window;
};

}  // namespace engine
