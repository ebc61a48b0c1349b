#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Occlusion.h"
#include "engine/render/Quad.h"

namespace engine {

class BatchList;
class Node;
class Pipeline;
class Texture;

/// What one frame cost.
struct FrameStats {
  int drawCalls = 0;
  float overdraw = 0;  ///< pixels drawn, in windows
};

/// Turns a tree of nodes into few GL draw calls. It needs the GL context for as long as it lives.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws one frame. `window` design units fill the `viewport`, which is in pixels; the rest is black.
  FrameStats render(Node* root, Size window, const Rect& viewport);

  /// For Node::draw(). With a null texture the quad is filled with the tint. What cannot be seen is dropped.
  void draw(Texture* texture, const Quad& quad, const Paint& paint);

  /// The part of the window that can be drawn to now: lets a node skip its work altogether.
  const Rect& getVisibleRect() const { return _clip; }
  /// Pixels to a design unit.
  float getDensity() const { return _density.y; }
  /// The nearest point of the window that is a corner of a pixel.
  Vec2 snapToPixel(Vec2 point) const;

  /// Keeps what `content` draws within a rectangle of the window. Costs next to nothing.
  void clipToRect(const Rect& rect, const std::function<void()>& content);
  /// Keeps what `content` draws within, or when inverted outside, what `stencil` draws. With a threshold, only those
  /// texels of the stencil count whose alpha is above it.
  void clipToStencil(const std::function<void()>& stencil, bool inverted, std::optional<float> alphaThreshold,
                     const std::function<void()>& content);

 private:
  struct Item {
    Texture* texture;
    Quad quad;
    Paint paint;
    Rect seen;
    std::optional<Rect> scissor;

    bool hides() const { return (paint.opaque || !texture) && paint.tint.a == kWhite.a && !paint.additive; }
  };

  void trimHidden();
  void addToBatch(const Item& item);
  Rect toPixels(const Rect& rect) const;
  void flush(std::optional<float> alphaThreshold = {});

  std::unique_ptr<Pipeline> _pipeline;
  std::unique_ptr<BatchList> _batches;
  std::vector<Item> _items;  // since the last flush, back to front
  Occlusion _occlusion;
  Rect _window;
  Rect _clip;
  Rect _viewport;
  Vec2 _density{1, 1};
  int _stencilDepth = 0;
  bool _drawingStencil = false;
  FrameStats _stats;
};

}  // namespace engine
