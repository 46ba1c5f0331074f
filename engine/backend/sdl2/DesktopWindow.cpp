/*
 * Runs the game in an SDL window: Open builds the fonts, window, renderer and drawer in that
 * order, and Run then loops over Frame until the window closes or the time is up. Each Frame feeds
 * the window's events to the game, advances it, and draws the result. Mouse, touch and screen size
 * share one coordinate system, output pixels with the origin at the lower left, and all the state
 * lives in Impl.
 */
#include "engine/backend/sdl2/DesktopWindow.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "engine/backend/sdl2/AudioSdl.h"
#include "engine/backend/sdl2/FontLibrary.h"
#include "engine/backend/sdl2/MouseTouch.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Png.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

// What the system's display, bus and graphics libraries allocate on SDL's calls they keep for the
// life of the process, and SDL unloads them at exit, so a leak check (sanitizer builds) could
// not even name them: it looks past those calls.
struct SystemLibraryCalls {
#if defined(__SANITIZE_ADDRESS__)
  // A scope guard: the leak check is switched back on however the scope is left. In other builds
  // the struct is empty, which is why its instances are marked maybe_unused.
  SystemLibraryCalls() {
    __lsan_disable();
  }
  ~SystemLibraryCalls() {
    __lsan_enable();
  }
#endif
};

// A key as the game names it: SDL's name in lower case, both return keys as "enter".
std::string KeyName(SDL_Keycode key) {
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return "enter";
  std::string name = SDL_GetKeyName(key);
  // The cast matters because tolower is undefined for negative values, which the bytes of
  // non-ASCII key names can be.
  for (char& c : name)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

// Holds plain SDL pointers that the DesktopWindow destructor releases. A pointer left null marks a
// step Open did not reach, so a half-opened window can be destroyed too.
struct DesktopWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool sdlStarted = false;
  FontLibrary fonts;
  std::unique_ptr<SdlRenderer> drawer;
  MouseTouch mouse;
  // Set only by the minimise event, so that a restore is matched to the pause it should undo.
  bool minimised = false;
  bool closed = false;
  // -1 equals neither 0 nor 1, so the first Frame applies the setting.
  int vsync = -1;  // as last applied
  int outW = 0, outH = 0;

  // Window points to output pixels, lower-left origin.
  Vec2 ToScreen(int x, int y) const {
    // On a high-density display a 450 x 800 window may have a 900 x 1600 output: the point (100,
    // 200) becomes (200, 1600 - 400 = 1200).
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(outW) / ww : 1;
    float sy = wh > 0 ? static_cast<float>(outH) / wh : 1;
    return {x * sx, outH - y * sy};
  }
  void UpdateSize() {
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    Ui::SetScreenSize({static_cast<float>(outW), static_cast<float>(outH)});
  }
};

DesktopWindow::DesktopWindow() : impl_(std::make_unique<Impl>()) {}

DesktopWindow::~DesktopWindow() {
  // The drawer was built on the renderer, so it goes first; the renderer goes before its window,
  // and SDL itself last.
  impl_->drawer.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->sdlStarted) SDL_Quit();
}

// Valid only after Open has succeeded, since the drawer does not exist before.
SdlRenderer& DesktopWindow::renderer() {
  return *impl_->drawer;
}
int DesktopWindow::width() const {
  return impl_->outW;
}
int DesktopWindow::height() const {
  return impl_->outH;
}

bool DesktopWindow::Open(const Settings& settings, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Load writes its own reason into error, so fail is not used here.
  if (!impl_->fonts.Load(error)) return false;
  // Touch screens send their fingers themselves; the mouse events SDL would make of them are
  // dropped below.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Covers every SDL call from here to the end of Open.
  [[maybe_unused]] SystemLibraryCalls systemCalls;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(SDL_GetError());
  impl_->sdlStarted = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
  impl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (!impl_->window) return fail(SDL_GetError());
  SDL_SetWindowMinimumSize(impl_->window, 180, 320);
  if (!settings.software)
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
  // Serves both a request for software drawing and a machine where the accelerated renderer could
  // not be created.
  if (!impl_->renderer)
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) return fail(SDL_GetError());
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  impl_->drawer = std::make_unique<SdlRenderer>(impl_->renderer, impl_->fonts);
  // Sets the size now, so that width, height and the Ui are right before the first frame.
  impl_->UpdateSize();
  return true;
}

bool DesktopWindow::PumpEvents(Runtime& runtime) {
  Impl& m = *impl_;
  SDL_Event e;
  // The guard lives only inside the lambda, so leaks made by the handlers below are still
  // reported.
  while ([&] {
    [[maybe_unused]] SystemLibraryCalls systemCalls;
    return SDL_PollEvent(&e);
  }()) {
    switch (e.type) {
      case SDL_QUIT:
        m.closed = true;
        break;
      case SDL_KEYDOWN:
        // The system's repeats of a held key are dropped: one press feeds one key down.
        if (!e.key.repeat) Input::FeedKeyDown(KeyName(e.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        Input::FeedText(e.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          m.mouse.Press(m.ToScreen(e.button.x, e.button.y), (SDL_GetModState() & KMOD_CTRL) != 0);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) m.mouse.Move(m.ToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          m.mouse.Release(m.ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        float steps = e.wheel.preciseY;
        // With a flipped ("natural") scroll direction SDL reports the opposite sign; negating it
        // gives both settings the same meaning.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        m.mouse.Wheel(m.ToScreen(x, y), steps);
        break;
      }
      // SDL gives finger positions as fractions of the window, so they are scaled by the output
      // size without ToScreen: 0.25 of the way down a 1600 pixel output is y = 1200.
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // A real touch screen: each finger by its own id, after the mouse's 0.
        Vec2 p{e.tfinger.x * m.outW, m.outH - e.tfinger.y * m.outH};
        PointerAction a = e.type == SDL_FINGERDOWN ? PointerAction::Down
                          : e.type == SDL_FINGERUP ? PointerAction::Up
                                                   : PointerAction::Move;
        // The remainder is at most 899, so an id of 1802 becomes pointer 3 and none collides with
        // the mouse's 0.
        Input::FeedPointer(1 + static_cast<int>(e.tfinger.fingerId % 900), a, p);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime.SetFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            runtime.SetFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            m.minimised = true;
            runtime.SetPaused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            // Restored also arrives when a maximised window returns to its normal size, which must
            // not lift a pause it did not cause.
            if (m.minimised) runtime.SetPaused(false);
            m.minimised = false;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  // Read after every pump instead of on resize events, so the frame that follows always uses the
  // current size.
  m.UpdateSize();
  return !m.closed;
}

// Events come first so that the game sees them in this same frame. The vsync setting is read after
// the game's frame, so a change made there takes effect at once.
void DesktopWindow::Frame(Runtime& runtime, double dt, bool present) {
  Impl& m = *impl_;
  PumpEvents(runtime);
  runtime.Frame(dt);
  const int vsync = Screen::vSyncCount() > 0 ? 1 : 0;
  if (vsync != m.vsync) {
    SDL_RenderSetVSync(m.renderer, vsync);  // refused by renderers that cannot; pacing remains
    m.vsync = vsync;
  }
  m.drawer->Draw(runtime.world(), Ui::screenSize());
  if (present) {
    [[maybe_unused]] SystemLibraryCalls systemCalls;
    SDL_RenderPresent(m.renderer);
  }
}

// Draws again before reading, because what the renderer holds after a present is not defined. An
// empty bitmap means the read failed; Run tests for that.
Bitmap DesktopWindow::Capture(Runtime& runtime) {
  Impl& m = *impl_;
  m.drawer->Draw(runtime.world(), Ui::screenSize());
  Bitmap out;
  out.width = m.outW;
  out.height = m.outH;
  // Widening the first factor makes the whole product size_t, so a large window cannot overflow
  // int.
  out.rgba.resize(static_cast<std::size_t>(m.outW) * m.outH * 4);
  // ABGR8888 is red, green, blue, alpha in memory order on a little-endian machine.
  if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(),
                           m.outW * 4) != 0) {
    return {};
  }
  // Alpha is every fourth byte, starting at index 3.
  for (std::size_t i = 3; i < out.rgba.size(); i += 4)
    out.rgba[i] = 255;  // the window has no transparency
  return out;
}

bool DesktopWindow::Run(Runtime& runtime, double seconds,
                        const std::optional<std::filesystem::path>& screenshot,
                        std::string* error) {
  Impl& m = *impl_;
  StartDesktopAudio();
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool ok = true;
  while (!m.closed) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - last) / static_cast<double>(freq);
    last = now;
    // Not presented yet: the screenshot has to be read before SDL_RenderPresent, which follows
    // below.
    Frame(runtime, dt, false);
    // Measured in game time, not in real seconds; with seconds at 0 only closing the window ends
    // the loop.
    const bool done = seconds > 0 && Time::time() >= seconds;
    if (done && screenshot) {
      Bitmap shot = Capture(runtime);
      std::string why;
      if (shot.rgba.empty()) {
        ok = false;
        why = std::string("cannot read the window: ") + SDL_GetError();
      } else if (!WritePng(*screenshot, shot, &why)) {
        ok = false;
      }
      if (!ok && error) *error = why;
    }
    {
      [[maybe_unused]] SystemLibraryCalls systemCalls;
      SDL_RenderPresent(m.renderer);
    }
    if (done) break;
    // Paced to the game's frame rate (60 until it sets one); a display that waits for its
    // vertical sync has used up the budget already.
    const int fps = Screen::targetFrameRate() > 0 ? Screen::targetFrameRate() : 60;
    {
      const double budget = 1.0 / fps;
      // Counted from the start of this pass, so the game's frame, the drawing and any wait in the
      // present are all included.
      const double spent =
          static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
      // At 60 frames per second the budget is about 16.7 ms; after 6 ms of work the remaining 10.7
      // is cut to a 10 ms delay, so rounding does not lengthen the frame.
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }
  // True when the window was closed before the time was up; a shot taken in the loop's last pass
  // does not get here.
  if (screenshot && !(seconds > 0 && Time::time() >= seconds)) {
    ok = false;
    if (error) *error = "the window was closed before the screenshot was taken";
  }
  // Closing the window is leaving the game: the game saves what it keeps on a pause.
  runtime.SetPaused(true);
  return ok;
}

}  // namespace engine
