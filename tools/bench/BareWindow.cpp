// The yardstick for start-up and memory: a window with the game's GL context that draws one picture.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <utility>

namespace {

// Texture rows start at the top of the picture while clip space has y pointing up, so the negative
// factor turns v over. Corner (-1, 1), the top left, gets uv (0, 0), and corner (1, -1) gets (1,
// 1).
constexpr const char* kVertexShader =
    "attribute vec2 corner; varying vec2 uv;"
    "void main() { uv = corner * vec2(0.5, -0.5) + 0.5; gl_Position = vec4(corner, 0.0, 1.0); }";
constexpr const char* kFragmentShader =
    "precision mediump float; uniform sampler2D picture; varying vec2 uv;"
    "void main() { gl_FragColor = texture2D(picture, uv); }";
// Bottom left, bottom right, top left, top right: in this order a strip of four points makes two
// triangles that fill the window.
constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};

SDL_Window* openWindow() {
  SDL_Init(SDL_INIT_VIDEO);
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  for (const auto& [attribute, value] : {std::pair{SDL_GL_CONTEXT_PROFILE_MASK, int{SDL_GL_CONTEXT_PROFILE_ES}},
                                         {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
                                         {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                         {SDL_GL_RED_SIZE, 8},
                                         {SDL_GL_GREEN_SIZE, 8},
                                         {SDL_GL_BLUE_SIZE, 8},
                                         {SDL_GL_ALPHA_SIZE, 8},
                                         {SDL_GL_DEPTH_SIZE, 24},
                                         {SDL_GL_STENCIL_SIZE, 8}}) {
    SDL_GL_SetAttribute(attribute, value);
  }
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  // SDL makes a new context current, so GL calls work from here on. A missing window and a missing
  // context both come back as null.
  return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void useProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  // A bound location takes effect only at the next link, so this precedes glLinkProgram. The 0
  // must match the index that main passes to glVertexAttribPointer.
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  glUseProgram(program);
}

bool uploadPicture(const char* path) {
  SDL_Surface* file = IMG_Load(path);
  // RGBA32 means the bytes R, G, B, A in memory on any byte order, which is what GL_RGBA with
  // GL_UNSIGNED_BYTE reads.
  SDL_Surface* picture = file ? SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (!picture) return false;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->w, picture->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);
  // The default filter wants mipmaps, and with level 0 alone the texture would be incomplete and
  // sample black. Clamping is what OpenGL ES 2 demands of sizes that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(picture);
  SDL_FreeSurface(file);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  SDL_Window* window = argc == 2 ? openWindow() : nullptr;
  if (!window || !uploadPicture(argv[1])) return 1;
  useProgram();
  // No buffer is bound, so GL reads the corners straight from this array when it draws.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
  glEnableVertexAttribArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  SDL_GL_SwapWindow(window);
  std::puts("first_frame\nfinished");
  // A piped stdout is buffered, and without the flush the lines would wait behind getchar.
  std::fflush(stdout);
  std::getchar();  // stays until its memory has been read
}
