/*
 * Owns the GL state that batches of quads are drawn with. The constructor fills one index buffer
 * for good and leaves both buffers bound, and draw() relies on that when it uploads vertices and
 * issues the call. Five small programs share one vertex layout, and chooseProgram() takes the one
 * that a batch's shading and texture need. Stencil state is set apart from drawing: it applies to
 * whatever draw() is given next.
 */
#include "engine/render/Pipeline.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {
namespace {

constexpr const char* kSolid = "gl_FragColor = light;";
constexpr const char* kPlain = "gl_FragColor = texture2D(image, uv);";
constexpr const char* kTinted = "gl_FragColor = texture2D(image, uv) * light;";
// With premultiplied texels, texel.a - texel.rgb is the inverse colour already scaled by alpha, so
// dark tints what light leaves. The alpha of dark is no opacity here but the share of grey, from 0
// to 1.
constexpr const char* kFull = R"(
  vec4 texel = texture2D(image, uv);
  vec3 color = texel.rgb * light.rgb + (texel.a - texel.rgb) * dark.rgb;
  float grey = dot(color, vec3(0.2126, 0.7152, 0.0722));
  gl_FragColor = vec4(mix(color, vec3(grey), dark.a), texel.a * light.a);)";
constexpr const char* kCutOut = R"(
  if (texture2D(image, uv).a * light.a <= threshold) discard;
  gl_FragColor = light;)";

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go round in
// order.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

void setEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void describeAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Bytes are normalized, so colours reach the shader as 0 to 1 while the floats pass unchanged.
  // The call also records the array buffer bound at the time, which must therefore be the vertex
  // buffer.
  glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<void*>(offset));
}

}  // namespace

Pipeline::Pipeline()
    : _solid(kSolid),
      _plain(kPlain),
      _tinted(kTinted),
      _full(kFull),
      _cutOut(kCutOut),
      _white(makeRef<Texture>(Image(1, 1, kWhite))) {
  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < BatchList::kMaxQuads; ++quad) {
    // Quad 1 gets 4, 5, 6, 4, 6, 7. The highest index, kMaxQuads * 4 - 1, has to fit in 16 bits.
    for (const GLushort index : kQuadIndices) indices.push_back(quad * 4 + index);
  }
  glGenBuffers(1, &_indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

  glGenBuffers(1, &_vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  describeAttribute(Program::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  describeAttribute(Program::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  describeAttribute(Program::kLight, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, light));
  describeAttribute(Program::kDark, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, dark));

  glDisable(GL_DITHER);
  // Colours come premultiplied, so the source is added as it is. A source alpha of 0 then leaves
  // the backdrop whole, which makes the same function serve additive paint.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  Texture::setContextCurrent(true);
}

Pipeline::~Pipeline() {
  Texture::setContextCurrent(false);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

void Pipeline::beginFrame(Size window, const Rect& viewport) {
  _window = window;
  Texture::deleteFreed();
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // glClear obeys the scissor, which the last draw may have left on, but not the viewport.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Pipeline::draw(const Batch& batch, std::optional<float> alphaThreshold) {
  chooseProgram(batch, alphaThreshold.has_value()).use(_window, alphaThreshold.value_or(0));
  (batch.key.texture ? batch.key.texture : _white.get())->bind();
  setEnabled(GL_BLEND, batch.key.blended);
  const std::optional<Rect>& scissor = batch.key.scissor;
  setEnabled(GL_SCISSOR_TEST, scissor.has_value());
  if (scissor) glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
  glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, batch.boxes.size() * kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
}

void Pipeline::writeStencil(int level, bool inverted) {
  const GLint bit = 1 << level;
  glEnable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  // The mask confines the clear and the writes to this level's bit, so the outer levels keep their
  // shapes.
  glStencilMask(bit);
  glClearStencil(inverted ? bit : 0);
  glClear(GL_STENCIL_BUFFER_BIT);
  // Every fragment fails the test, so no colour is written, and failing is what stores the
  // reference value. Inverted, the bit starts set and the shape clears it.
  glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void Pipeline::testStencil(int depth) {
  // A depth of 2 gives 3: both of the lowest bits must be set.
  const GLint bits = (1 << depth) - 1;
  setEnabled(GL_STENCIL_TEST, depth > 0);
  glStencilFunc(GL_EQUAL, bits, bits);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

Program& Pipeline::chooseProgram(const Batch& batch, bool cutsOut) {
  // The order matters: cutting out overrides any shading, and Full comes before the check for a
  // texture because it always samples one, for which draw() binds the white texel.
  if (cutsOut) return _cutOut;
  if (batch.shading == Shading::Full) return _full;
  if (!batch.key.texture) return _solid;
  return batch.shading == Shading::Tinted ? _tinted : _plain;
}

}  // namespace engine
