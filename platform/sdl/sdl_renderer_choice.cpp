#include "platform/sdl/sdl_renderer_choice.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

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

// A kernel graphics device: a DRM node, or the proprietary NVIDIA one. Without
// either, any OpenGL the machine offers runs on the processor.
bool HasGraphicsDevice() {
  struct stat info {};
  if (stat("/dev/nvidiactl", &info) == 0) return true;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace

SDL_Renderer* CreateGameRenderer(SDL_Window* window) {
  // A renderer the player asked for by name is taken as it is.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return SDL_CreateRenderer(window, -1, 0);
  if (!HasGraphicsDevice()) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer && !EmulatedOpenGl(renderer)) return renderer;
  if (renderer) SDL_DestroyRenderer(renderer);
  return nullptr;
}

}  // namespace plat::detail
