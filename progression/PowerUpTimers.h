#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "progression/BoosterFormulas.h"

// The timed boosters and the shooting range's wait, on the head-up display. Six boosters raise
// the shop's earnings or speed for a while: the advert earnings booster, the bought earnings
// booster, the advert x2 speed booster and the x2, x5 and +30 % tokens. Each is a factor in
// GameManager (running while above 1), a start time, a length in seconds and a minute count in
// the statics below, three save keys and a row of the head-up display with its countdown. The
// component restores them when the main scene starts, counts them down on a one-second tick and
// ends them. The range may be played once 12 minutes have passed since its wait started.
class PowerUpTimers : public engine::Component {
 public:
  static constexpr int PoligonUpdateIntervalMinutes = booster_formulas::kRangeWaitMinutes;

  // Start text (the save file's date-time text), length in seconds, minute count.
  static inline std::string EarnTimerPus;
  static inline int EarnKacDakikaMax = 0, EarnKacMinDeger = 0;
  static inline std::string cokie_EarnTimerPus;
  static inline int cokie_EarnKacDakikaMax = 0, cokie_EarnKacMinDeger = 0;
  static inline std::string _speedup_EarnTimerPus;
  static inline int _speedup_EarnKacDakikaMax = 0, _speedup_EarnKacMinDeger = 0;
  static inline std::string token2x_EarnTimerPus;
  static inline int token2x_EarnKacDakikaMax = 0, token2x_EarnKacMinDeger = 0;
  static inline std::string token5x_EarnTimerPus;
  static inline int token5x_EarnKacDakikaMax = 0, token5x_EarnKacMinDeger = 0;
  static inline std::string token30Procces_EarnTimerPus;
  static inline int token30Procces_EarnKacDakikaMax = 0, token30Procces_EarnKacMinDeger = 0;
  // Boosters and tokens started or extended in this run (the headless summary reports them).
  static inline int boostersStarted = 0;

  // Each booster's start and its time since then as of the last tick.
  engine::DateTime EarnTimer, EarnTimerCokie, EarnTimerSpeedUp, Token2xTimer, Token5xTimer,
      Token30ProccesTimer;
  engine::TimeSpan A1, A2, A3, Token2xTimer_A3, Token5xTimer_A3, Token30ProccesTimer_A3;
  // The countdowns; a booster's row is its label's parent (the bought booster's: grandparent).
  engine::Handle<engine::Label> _earnkackaldi, _cokie_earnkackaldi, _speedup_earnkackaldi,
      _token2x_earnkackaldi, _token5x_earnkackaldi, _token30Procces_earnkackaldi;
  // The advert earnings booster's factor on the head-up display and on the advert boost page.
  engine::Handle<engine::Label> kazancTop, kacxkazanc;
  // Shown at scene start when no advert earnings booster runs.
  engine::Handle<engine::Object> _anasayfaredlight;
  float timer = 0;
  float yereldata1 = 0, yereldata2 = 0;

  // The range's wait.
  engine::DateTime Poligon_lastUpdateTimestamp;
  bool poligonHazir = false;
  engine::Handle<engine::Label> _poligonTimer;
  engine::Handle<engine::Object> _infoverPoligon;

  void x2Reklamiizlendi();
  void x2SpeedReklamizlendi();
  // The caller has taken the token from its count.
  void x2TokenKullanildi();
  void x5TokenKullanildi();
  void Speed30TokenKullanildi();
  // The range was opened: the next wait starts.
  void PoligonAcildi();

  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  enum class Form { HoursMinutes, MinutesSeconds, PaddedMinutesSeconds };
  struct Booster {
    float* factor;
    std::string* start;
    int* seconds;
    int* minutes;
    engine::DateTime* startTime;
    engine::TimeSpan* elapsed;
    engine::Handle<engine::Label>* label;
    int rowUp;             // generations from the label to the row
    const char* startKey;  // none for the advert speed booster, which saves no timer
    const char* minuteKey;
    const char* factorKey;
    Form form;
  };
  // In tick order: advert earnings, bought, speed, x2, x5, +30 %.
  std::array<Booster, 6> Boosters();
  engine::Object* Row(const Booster& b) const;
  void ShowRow(const Booster& b, bool shown);
  void Activate(Booster b, const booster_formulas::Length& length, float factor);
  void Extend(Booster b, const booster_formulas::Grant& grant, float factor);
  void LoadTimer(Booster b);
  void Tick();
  void TickBooster(Booster b);
  void End(Booster b);
  void RangeStep();
  // Time since the range's wait started; a clock set back starts the wait again now.
  engine::TimeSpan RangeElapsed();
  void ShowRangeReady();
};
