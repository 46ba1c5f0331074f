#pragma once

#include <array>

// Event packs bought but not yet paid by their event page (ladder and police rows 1 to 4, the
// radar step, the conquest card when its number is not known yet): the flag the page reads and
// the save key that keeps it across a stop of the game, so a pack is never lost.
namespace pending_packs {

struct Pack {
  bool* flag;
  const char* key;
};
// The ladder's four, the police's four, the radar pack.
const std::array<Pack, 9>& All();

// Sets the flag and saves it (inside the grant's transaction).
void Mark(bool* flag);
// Sets the flags from the save file, and the conquest card copies still owed.
void Load();
// The event page has paid the pack: the flag and its key are cleared.
void Paid(bool* flag);

}  // namespace pending_packs
