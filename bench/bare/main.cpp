// The least that a portrait SDL2 and OpenGL ES 3 program can cost: one window, one shader, and one blended picture over
// the whole of it. The game's figures are given as multiples of this program's.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

namespace {

constexpr int kPictureSide = 512;

// Makes its own corners, so no vertex buffer is needed: vertices 0 to 3 give uv (0,0), (1,0),
// (0,1) and (1,1), which become the positions from (-1,-1) to (1,1).
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 uv;
uniform sampler2D picture;
out vec4 color;
void main() { color = texture(picture, uv); })";

// Gives null at the first failure and leaves SDL's error text for `main` to print. The attributes
// must be set before the window is made, or they do not apply to it.
SDL_Window* OpenWindow(int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
  if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) return nullptr;
  // Without a wait for the display's refresh, a frame lasts only as long as its work.
  SDL_GL_SetSwapInterval(0);
  return window;
}

void AttachShader(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

void PreparePicture() {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  glUseProgram(program);

  // As bytes on a little-endian machine, each pixel is 0x20, 0x40, 0x60 and 0x80 for red, green,
  // blue and alpha. No colour exceeds its alpha, which suits the premultiplied blend below.
  const std::vector<std::uint32_t> pixels(std::size_t{kPictureSide} * kPictureSide, 0x80604020);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPictureSide, kPictureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Only one level is uploaded. The default minifying filter wants mipmaps, and without them the
  // texture would be incomplete and read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void DrawFrame(SDL_Window* window) {
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // Waits for the rendering, which could otherwise still be queued when the clock is read.
  glFinish();
  SDL_GL_SwapWindow(window);
}

void MeasureFrames(SDL_Window* window, int frames) {
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t processorStart = std::clock();
  for (int frame = 0; frame < frames; ++frame) DrawFrame(window);
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  // `std::clock` adds up all threads of the process, so this can exceed the elapsed time.
  const double processorMs = 1000 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives `ru_maxrss` in KiB, as the peak since the process began, so start-up is in it too.
  std::printf("{\"frame_ms\": %.3f, \"processor_ms\": %.3f, \"resident_mib\": %.1f}\n", elapsed.count() / frames,
              processorMs / frames, static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0;
  int height = 0;
  // At least one frame is required, as the figures are divided by the count.
  if (argc != 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || std::atoi(argv[2]) < 1) {
    std::fputs("Usage: bench_bare WxH FRAMES\n", stderr);
    return 2;
  }
  SDL_Window* window = OpenWindow(width, height);
  if (window == nullptr) {
    std::fprintf(stderr, "bench_bare: %s\n", SDL_GetError());
    return 1;
  }
  PreparePicture();
  // Drawn ahead of the clock, so that the costs of first use stay out of the mean. The note goes
  // to stderr and leaves stdout to the JSON.
  DrawFrame(window);
  std::fputs("The first frame is drawn.\n", stderr);
  MeasureFrames(window, std::atoi(argv[2]));
  return 0;
}
