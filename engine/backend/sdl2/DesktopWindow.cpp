#include "engine/backend/sdl2/DesktopWindow.h"

#include <SDL.h>

#include "engine/backend/sdl2/AudioSdl.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

struct DesktopWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool sdlStarted = false;
};

DesktopWindow::DesktopWindow() : impl_(std::make_unique<Impl>()) {}

DesktopWindow::~DesktopWindow() {
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->sdlStarted) SDL_Quit();
}

bool DesktopWindow::Open(const std::string& title, std::string* error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  impl_->sdlStarted = true;
  impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   450, 800, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) {
    if (error) *error = SDL_GetError();
    return false;
  }
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
  if (!impl_->renderer)
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    if (error) *error = SDL_GetError();
    return false;
  }
  return true;
}

void DesktopWindow::Run(Runtime& runtime, double seconds) {
  StartDesktopAudio();
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  bool minimised = false;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type != SDL_WINDOWEVENT) continue;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          runtime.SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          runtime.SetFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised = true;
          runtime.SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          if (minimised) runtime.SetPaused(false);
          minimised = false;
          break;
        default:
          break;
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / static_cast<double>(freq);
    last = now;
    runtime.Frame(dt);

    SDL_SetRenderDrawColor(impl_->renderer, 46, 52, 40, 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderPresent(impl_->renderer);

    if (seconds > 0 && Time::time() >= seconds) running = false;
    int fps = Screen::targetFrameRate();
    if (fps > 0) {
      double budget = 1.0 / fps;
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }
  // Closing the window is leaving the game: the game saves what it keeps on a pause.
  runtime.SetPaused(true);
}

}  // namespace engine
