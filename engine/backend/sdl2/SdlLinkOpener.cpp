/*
 * Hands a link to the desktop through SDL, logs the outcome and returns false when SDL reports
 * failure.
 */
#include "engine/backend/sdl2/SdlLinkOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlLinkOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("the browser could not open " + url + ": " + SDL_GetError());
    return false;
  }
  Log::Info("opened in the browser: " + url);
  return true;
}

}  // namespace engine
