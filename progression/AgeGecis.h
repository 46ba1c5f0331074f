#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "progression/AgeMoveKeys.h"

// The transition to the next age, the only component of the scene "Gecis": it reads what the
// old age keeps, puts the new age's save contents in place of the old ones in one step of the save
// store, resets memory to the start of an age and opens the main scene again (without the loading
// scene). If the new contents cannot be written the player goes back to the current age with
// nothing changed. The cloud check is paused while it runs.
class AgeGecis : public engine::Component {
 public:
  engine::Handle<engine::Label> _text, _oyunukapatma;

  // What the move read of the old file (tables C and D, and the keys carried alongside).
  age_move::Old old;

  // Moves made in this run, and the step the routine has reached (0 before it starts, 1 to 3
  // at its waits, 4 once the main scene is asked for).
  static inline int moves = 0;
  static inline int adim = 0;

  void Start() override;
  engine::Routine GecisYap();

  void Get();
  void PermanentCrystalPrice();
  void GetOfisEsyaData();
  void AgeGecisGetitBalikci();

  // Writes the new contents; false (and nothing changed) when they could not be written.
  bool Set();
  void AgeGecisSaveitBalikci();
  void KiyafetleriKaydet();
  void KartlariKaydet();
  void SetOfisEsyaData();
  void LoadingGibi();

  static void ResetStatics() {
    moves = 0;
    adim = 0;
  }

 private:
  void Read(age_move::Group group);
  void Write(age_move::Group group);
};
