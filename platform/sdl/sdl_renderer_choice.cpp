/*
 * Tries an accelerated renderer first, then asks the OpenGL driver for its name and falls back to
 * SDL's software renderer if creation failed or the name is a known software rasterizer.
 */
#include "platform/sdl/sdl_renderer_choice.h"

#include <cstring>
#include <initializer_list>

namespace plat::detail {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

bool EmulatedOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Other drivers have no current OpenGL context to question, so they count as not emulated; the
  // prefix matches "opengles2" too.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (std::strstr(name, soft)) return true;
  }
  return false;
}

}  // namespace

SDL_Renderer* CreateGameRenderer(SDL_Window* window) {
  // A renderer the player asked for by name is taken as it is.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return SDL_CreateRenderer(window, -1, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer && !EmulatedOpenGl(renderer)) return renderer;
  if (renderer) SDL_DestroyRenderer(renderer);
  // Keeps SDL from presenting the software renderer's window surface through a 3D texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace plat::detail
