/*
 * Collects the quads that nodes draw and sends them to GL in batches. During render() the visit of
 * the tree calls draw(), which drops what lies outside the clip and queues the rest back to front.
 * flush() trims what later quads hide, sorts the remains into batches and draws them. A clip to a
 * rectangle is stored with each item and needs no flush, while a stencil is GL state, so the queue
 * must be emptied around each change to it.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/render/BatchList.h"
#include "engine/render/Pipeline.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr int kStencilBits = 8;
constexpr float kRounding = 0.001f;
constexpr float kLeastUnblendedArea = 64 * 32;  // below this, blending costs less than a draw call of its own

bool encloses(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

Shading getShading(const Paint& paint) {
  // The alpha of dark is ignored in the comparison. Additive paint cannot be Plain, even when
  // white, because its light needs an alpha of 0.
  if (paint.greyscale || paint.dark.withAlpha(kBlack.a) != kBlack) return Shading::Full;
  return paint.additive || paint.tint != kWhite ? Shading::Tinted : Shading::Plain;
}

std::array<Vertex, 4> toVertices(const Quad& quad, const Paint& paint) {
  // The colour is scaled by the tint's alpha before that alpha is replaced, so additive paint
  // still fades.
  const Color light = premultiplied(paint.tint).withAlpha(paint.additive ? 0 : paint.tint.a);
  const Color dark = premultiplied(paint.dark.withAlpha(paint.tint.a)).withAlpha(paint.greyscale ? kWhite.a : 0);
  std::array<Vertex, 4> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {quad.corners[i], quad.uvs[i], light, dark};
  return vertices;
}

}  // namespace

Renderer::Renderer() : _pipeline(std::make_unique<Pipeline>()), _batches(std::make_unique<BatchList>()) {}

Renderer::~Renderer() = default;

FrameStats Renderer::render(Node* root, Size window, const Rect& viewport) {
  _clip = _window = Rect::at({}, window);
  _viewport = viewport;
  _density = {viewport.width / window.width, viewport.height / window.height};
  _stats = {};
  _pipeline->beginFrame(window, viewport);
  if (root) root->visit(*this, {});
  flush();
  return _stats;
}

void Renderer::draw(Texture* texture, const Quad& quad, const Paint& paint) {
  // In a stencil even a clear quad counts, since coverage sets the bit and not colour.
  if (paint.tint.a == 0 && !_drawingStencil) return;
  const Rect bounds = quad.getBounds();
  const Rect seen = bounds.clipped(_clip);
  // Written as a negation so that an area that is not a number is refused too.
  if (seen.isEmpty() || !(quad.getArea() > 0)) return;
  // Upright quads are cut to size later. Only a turned one that sticks out of the clip needs a
  // scissor, which is part of the batch key and can split batches.
  const bool needsScissor = !quad.isUpright() && _clip != _window && !encloses(_clip, bounds);
  _items.push_back({texture, quad, paint, seen, needsScissor ? std::optional(toPixels(_clip)) : std::nullopt});
}

Vec2 Renderer::snapToPixel(Vec2 point) const {
  return {std::round(point.x * _density.x) / _density.x, std::round(point.y * _density.y) / _density.y};
}

void Renderer::clipToRect(const Rect& rect, const std::function<void()>& content) {
  const Rect outer = std::exchange(_clip, _clip.clipped(rect));
  if (!_clip.isEmpty()) content();
  _clip = outer;
}

void Renderer::clipToStencil(const std::function<void()>& stencil, bool inverted, std::optional<float> alphaThreshold,
                             const std::function<void()>& content) {
  // Each level takes one of eight bits. With none left, or inside a stencil, the content is drawn
  // under the clips already in force.
  if (_stencilDepth == kStencilBits || _drawingStencil) return content();
  flush();
  // The outermost stencil writes bit 0 and is then tested with depth 1. After the content the
  // depth returns to 0, which turns the test off.
  _pipeline->writeStencil(_stencilDepth++, inverted);
  _drawingStencil = true;
  stencil();
  flush(alphaThreshold);
  _drawingStencil = false;
  _pipeline->testStencil(_stencilDepth);
  content();
  flush();
  _pipeline->testStencil(--_stencilDepth);
}

Rect Renderer::toPixels(const Rect& rect) const {
  // Corners are rounded, not sizes, so rectangles that share an edge still share it in pixels.
  const auto toPixel = [&](float x, float y) { return Vec2{std::round(x * _density.x), std::round(y * _density.y)}; };
  return Rect::spanning(toPixel(rect.x, rect.y), toPixel(rect.maxX(), rect.maxY())).moved(_viewport.origin());
}

void Renderer::trimHidden() {
  _occlusion.reset(_window.size(), _density.x);
  // Goes from front to back, so each item is trimmed only by what is drawn over it.
  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    // A turned quad cannot be cut. It is drawn whole or not at all, and so must stay behind all that covers it.
    const Rect trimmed = _occlusion.trim(item->seen);
    if (item->quad.isUpright() || trimmed.isEmpty()) item->seen = trimmed;
    if (item->hides() && item->quad.isUpright()) _occlusion.hide(item->seen);
  }
}

void Renderer::addToBatch(const Item& item) {
  const auto& [texture, quad, paint, seen, scissor] = item;
  if (seen.isEmpty()) return;
  const Rect bounds = quad.getBounds();
  // Scales the quad's area by the share of its bounds that is seen: 100 by 100 with half its width
  // seen counts 5000.
  const float area = quad.getArea() * (seen.width / bounds.width) * (seen.height / bounds.height);
  const bool isCut = quad.isUpright() && !encloses(seen.grown(kRounding), bounds);
  // An opaque quad of 40 by 40, 1600 units, is still blended so that it can join its neighbours'
  // batch.
  const BatchKey key{texture, !item.hides() || quad.getArea() < kLeastUnblendedArea, scissor};
  _batches->add(key, getShading(paint), toVertices(isCut ? quad.cutTo(seen) : quad, paint), seen, area);
}

void Renderer::flush(std::optional<float> alphaThreshold) {
  if (!_drawingStencil) trimHidden();
  for (const Item& item : _items) addToBatch(item);
  _items.clear();
  _batches->finish();
  for (const Batch& batch : _batches->getBatches()) {
    _pipeline->draw(batch, alphaThreshold);
    ++_stats.drawCalls;
    _stats.overdraw += batch.area / (_window.width * _window.height);
  }
  _batches->clear();
}

}  // namespace engine
