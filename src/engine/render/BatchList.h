#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Quad.h"

namespace engine {

class Texture;

/// Colours are premultiplied, so light with an alpha of 0 adds to what is beneath without a change of blending.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color light;
  Color dark;  ///< its alpha is the amount of greyscale
};

/// How much a shader must do; each serves for those before it.
enum class Shading { Plain, Tinted, Full };

/// What quads must share to be one draw call.
struct BatchKey {
  Texture* texture = nullptr;
  bool blended = true;
  std::optional<Rect> scissor;  ///< in pixels

  bool operator==(const BatchKey&) const = default;
};

struct Batch {
  BatchKey key;
  Shading shading = Shading::Plain;
  std::vector<Vertex> vertices;
  std::vector<Rect> boxes;
  Rect bounds;
  float area = 0;
};

/// Sorts quads into as few batches as leave the picture the same: a quad sinks to the earliest batch of its kind that
/// it can reach without passing anything it overlaps, and once all are in, a batch rises into the next of its kind when
/// nothing in between overlaps it. It keeps its memory from frame to frame.
class BatchList {
 public:
  static constexpr std::size_t kMaxQuads = 16384;  ///< in one batch, whose indices have 16 bits

  void add(const BatchKey& key, Shading shading, const std::array<Vertex, 4>& vertices, const Rect& box, float area);
  /// Joins what the quads could not join by sinking. After the last quad, before the batches are drawn.
  void finish();
  std::span<const Batch> getBatches() const { return {_batches.data(), _count}; }
  void clear();

 private:
  Batch* findReachable(const BatchKey& key, const Rect& box);
  Batch& open(const BatchKey& key, const Rect& box);

  std::vector<Batch> _batches;
  std::size_t _count = 0;
};

}  // namespace engine
