/*
 * Builds a GL program from the shared vertex shader and one fragment body. Nothing is compiled
 * until use() finds no name yet, so an unused program costs nothing and the first use() needs a
 * current context. Each use() also sets the uniforms, which GL keeps for each program separately.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Maps design units to clip space: in a window 960 wide, x = 480 gives 0 and x = 960 gives 1.
constexpr const char* kVertexShader = R"(
  uniform vec2 window;
  attribute vec2 inPosition, inUv;
  attribute vec4 inLight, inDark;
  varying vec2 uv;
  varying vec4 light, dark;
  void main() {
    gl_Position = vec4(inPosition / window * 2.0 - 1.0, 0.0, 1.0);
    uv = inUv;
    light = inLight;
    dark = inDark;
  })";

// Medium precision cannot tell apart the texels of a large sheet, and is slower in software.
constexpr const char* kFragmentHead = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  precision highp sampler2D;
  #else
  precision mediump float;
  #endif
  uniform sampler2D image;
  uniform float threshold;
  varying vec2 uv;
  varying vec4 light, dark;
)";

void attachShader(GLuint program, GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while it is attached and goes with the program.
  glDeleteShader(shader);
}

}  // namespace

Program::~Program() { glDeleteProgram(_name); }

void Program::use(Size window, float threshold) {
  if (!_name) link();
  glUseProgram(_name);
  glUniform2f(_windowLocation, window.width, window.height);
  // A body that does not read the threshold has location -1, which GL ignores.
  glUniform1f(_thresholdLocation, threshold);
}

void Program::link() {
  _name = glCreateProgram();
  attachShader(_name, GL_VERTEX_SHADER, kVertexShader);
  attachShader(_name, GL_FRAGMENT_SHADER, (std::string(kFragmentHead) + "void main() {" + _fragmentBody + "}").c_str());
  // Binding takes effect only at the next link, so it must come first. Fixed places let one vertex
  // setup serve all programs.
  glBindAttribLocation(_name, kPosition, "inPosition");
  glBindAttribLocation(_name, kUv, "inUv");
  glBindAttribLocation(_name, kLight, "inLight");
  glBindAttribLocation(_name, kDark, "inDark");
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver cannot build the game's shaders");
  _windowLocation = glGetUniformLocation(_name, "window");
  _thresholdLocation = glGetUniformLocation(_name, "threshold");
}

}  // namespace engine
