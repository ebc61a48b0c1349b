/*
 * Gathers quads into batches that share a key, changing the order of drawing only where no overlap
 * would show it. While quads are added, each joins the earliest batch that it can reach from the
 * back, or opens a new one at the end; finish then merges whole batches forwards. Clearing empties
 * the batches but keeps their vectors, so that later quads reuse the memory.
 */
#include "engine/render/BatchList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSliver = 0.01f;  // neighbours that share an edge, give or take rounding, do not overlap

bool overlaps(const Batch& batch, const Rect& box) {
  const auto meets = [inner = box.grown(-kSliver)](const Rect& other) { return inner.intersects(other); };
  return meets(batch.bounds) && std::any_of(batch.boxes.rbegin(), batch.boxes.rend(), meets);
}

bool overlaps(const Batch& batch, const Batch& other) {
  return overlaps(batch, other.bounds) &&
         std::ranges::any_of(other.boxes, [&](const Rect& box) { return overlaps(batch, box); });
}

}  // namespace

void BatchList::add(const BatchKey& key, Shading shading, const std::array<Vertex, 4>& vertices, const Rect& box,
                    float area) {
  Batch* reachable = findReachable(key, box);
  Batch& batch = reachable ? *reachable : open(key, box);
  batch.shading = std::max(batch.shading, shading);
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
  batch.boxes.push_back(box);
  batch.bounds = batch.bounds.united(box);
  batch.area += area;
}

void BatchList::finish() {
  // From the back, so that a batch rises into one that has grown already.
  for (std::size_t i = _count; i-- > 1;) {
    Batch& early = _batches[i - 1];
    Batch* const end = _batches.data() + _count;
    Batch* const later = std::find_if(&early + 1, end, [&](const Batch& batch) { return batch.key == early.key; });
    if (later == end || early.boxes.size() + later->boxes.size() > kMaxQuads ||
        std::any_of(&early + 1, later, [&](const Batch& between) { return overlaps(between, early); })) {
      continue;
    }
    later->shading = std::max(later->shading, early.shading);
    // At the front, since the early batch's quads were drawn beneath the later one's and must stay
    // so.
    later->vertices.insert(later->vertices.begin(), early.vertices.begin(), early.vertices.end());
    later->boxes.insert(later->boxes.begin(), early.boxes.begin(), early.boxes.end());
    later->bounds = later->bounds.united(early.bounds);
    later->area += early.area;
    early.vertices.clear();
    early.boxes.clear();
    // The emptied batch moves behind the live ones, where open takes it up again with its memory.
    std::rotate(_batches.begin() + (i - 1), _batches.begin() + i, _batches.begin() + _count);
    --_count;
  }
}

void BatchList::clear() {
  for (Batch& batch : std::span(_batches.data(), _count)) {
    batch.vertices.clear();
    batch.boxes.clear();
  }
  _count = 0;
}

Batch* BatchList::findReachable(const BatchKey& key, const Rect& box) {
  // A full batch takes no more: 16384 quads of 4 vertices use up the indices 0 to 65535.
  const auto accepts = [&](const Batch& batch) { return batch.key == key && batch.boxes.size() < kMaxQuads; };
  Batch* const end = _batches.data() + _count;
  Batch* const earliest = std::find_if(_batches.data(), end, accepts);
  Batch* found = nullptr;
  for (Batch* batch = end; batch != earliest;) {
    // Noted before the overlap test: a quad goes in after the batch's own quads, so it may overlap
    // those, but it may not sink past them.
    if (accepts(*--batch)) found = batch;
    if (batch != earliest && overlaps(*batch, box)) break;
  }
  return found;
}

Batch& BatchList::open(const BatchKey& key, const Rect& box) {
  if (_count == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_count++];
  batch.key = key;
  batch.shading = Shading::Plain;
  batch.bounds = box;
  batch.area = 0;
  return batch;
}

}  // namespace engine
