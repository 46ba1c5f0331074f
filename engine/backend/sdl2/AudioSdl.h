#pragma once

namespace engine {

// Starts the desktop's sound: an SDL2 audio device fed from the main thread (the mixed voices
// are queued a little ahead each frame, so no audio callback thread touches game state). When
// no device opens (a machine without sound), the game stays silent and says so in the log.
void StartDesktopAudio();

}  // namespace engine
