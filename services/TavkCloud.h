#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Engine.h"

// The cloud-backup check: one object for the whole run, kept across scene loads (a second one
// removes itself). Every 250 s, while the player is signed in and the backup is on, it saves the
// play counter and asks the server for its counter; it uploads the save file when the local
// counter is ahead. Other code brings the check forward by presetting `timer` close to 250, and
// pauses it while the save file is being replaced (the age move, a restore).
class TavkCloud : public engine::Component {
 public:
  static inline engine::Handle<TavkCloud> instance;
  static inline float timer = 0;
  static constexpr float kPeriod = 250;

  // Holds the check for as long as it lives: the timer stands still, no check starts, and a
  // check already running does not upload. Pauses nest.
  class Pause {
   public:
    Pause() { ++pauses_; }
    ~Pause() {
      if (held_ && pauses_ > 0) --pauses_;
    }
    Pause(Pause&& o) noexcept : held_(std::exchange(o.held_, false)) {}
    Pause& operator=(Pause&&) = delete;

   private:
    bool held_ = true;
  };
  static bool Paused() { return pauses_ > 0; }
  static bool CheckRunning() { return running_ > 0; }

  // Puts a checked backup in place of the save file and restarts the game from the scene
  // "Loading"; the check stays paused until the main scene is back. False when there is no
  // TavkCloud to carry the reload across the scene change.
  static bool RestoreAndReload(std::vector<std::uint8_t> bytes);

  void Awake() override;
  void Update() override;
  engine::Routine SyncFile();

  static void ResetStatics() {
    instance.reset();
    timer = 0;
    pauses_ = 0;
    running_ = 0;
  }

 private:
  engine::Routine Reload(std::vector<std::uint8_t> bytes, Pause pause);

  static inline int pauses_ = 0;
  static inline int running_ = 0;
};
