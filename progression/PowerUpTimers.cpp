/*
 * Runs the timed boosters and the separate wait of the range. Boosters returns a table of pointers
 * to each booster's factor, length, start time, label and save keys, so the same code serves them
 * all and a copied entry still changes the shared state. Activate or Extend starts a booster,
 * Start restores saved ones, and about once a second Tick redraws the countdowns and ends those
 * that have run out. A factor above 1 is what marks a booster as running. Time left comes from the
 * clock and the stored start, not from counted frames.
 */
#include "progression/PowerUpTimers.h"

#include <algorithm>
#include <climits>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "monetization/AdvertOfferFormulas.h"

using GM = GameManager;
using engine::SaveFile;
namespace bf = booster_formulas;

namespace {

constexpr const char* kRangeKey = "PoligonTime";
// With no saved wait the range counts as ready long ago.
constexpr double kNoWaitHours = 40;
// A minute count whose seconds still fit an int.
constexpr int kMostMinutes = INT_MAX / 60;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

std::string AdvertFactorText() {
  return "x" +
         advert_offers::OneDecimal(bf::AdvertEarningsFactor(GM::Permanent_ReklamKazanciArtisi));
}

}  // namespace

// The order matters, because the activation methods and Start pick entries by index: 0 advert
// earnings, 1 cookie, 2 advert speed, 3 to 5 the tokens. The number after each label is how many
// parents Row climbs. The speed entry has null start and minute keys, so code that uses those keys
// must test them or skip index 2.
std::array<PowerUpTimers::Booster, 6> PowerUpTimers::Boosters() {
  return {{
      {&GM::KazancBooster, &EarnTimerPus, &EarnKacDakikaMax, &EarnKacMinDeger, &EarnTimer, &A1,
       &_earnkackaldi, 1, "EarnTimerPUS", "EarnerLastOdulint", "EarnBoosted", Form::HoursMinutes},
      {&GM::CookieKazanc, &cokie_EarnTimerPus, &cokie_EarnKacDakikaMax, &cokie_EarnKacMinDeger,
       &EarnTimerCokie, &A2, &_cokie_earnkackaldi, 2, "CokieEarnTimerPUS", "CokieEarnerLastOdulint",
       "CookieKazanc", Form::PaddedMinutesSeconds},
      {&GM::SpeedBooster, &_speedup_EarnTimerPus, &_speedup_EarnKacDakikaMax,
       &_speedup_EarnKacMinDeger, &EarnTimerSpeedUp, &A3, &_speedup_earnkackaldi, 1, nullptr,
       nullptr, "SpeedBooster", Form::MinutesSeconds},
      {&GM::BonusToken2x, &token2x_EarnTimerPus, &token2x_EarnKacDakikaMax,
       &token2x_EarnKacMinDeger, &Token2xTimer, &Token2xTimer_A3, &_token2x_earnkackaldi, 1,
       "Token2xTimerPUS", "Token2xTimerLastOdulint", "BonusToken2x", Form::MinutesSeconds},
      {&GM::BonusToken5x, &token5x_EarnTimerPus, &token5x_EarnKacDakikaMax,
       &token5x_EarnKacMinDeger, &Token5xTimer, &Token5xTimer_A3, &_token5x_earnkackaldi, 1,
       "Token5xTimerPUS", "Token5xTimerLastOdulint", "BonusToken5x", Form::MinutesSeconds},
      {&GM::BonusToken30Percent, &token30Procces_EarnTimerPus, &token30Procces_EarnKacDakikaMax,
       &token30Procces_EarnKacMinDeger, &Token30ProccesTimer, &Token30ProccesTimer_A3,
       &_token30Procces_earnkackaldi, 1, "Token30ProccesTimerPUS", "Token30ProccesTimerLastOdulint",
       "BonusToken30Percent", Form::MinutesSeconds},
  }};
}

// Climbs from the label to the object that holds the whole row. A missing label, or a parent chain
// that ends early, gives null, and ShowRow then leaves the row alone.
engine::Object* PowerUpTimers::Row(const Booster& b) const {
  engine::Object* o = b.label->get() ? (*b.label)->gameObject() : nullptr;
  for (int i = 0; i < b.rowUp && o; ++i)
    o = o->parent();
  return o;
}

void PowerUpTimers::ShowRow(const Booster& b, bool shown) {
  if (engine::Object* row = Row(b)) row->SetActive(shown);
  // The advert earnings booster alone has a second label, kazancTop, which is shown and hidden
  // along with its row.
  if (b.factor != &GM::KazancBooster || !kazancTop) return;
  if (shown) kazancTop->text = AdvertFactorText();
  kazancTop->gameObject()->SetActive(shown);
}

// --- Activations ---

void PowerUpTimers::Activate(Booster b, const bf::Length& length, float factor) {
  *b.seconds = length.seconds;
  *b.minutes = length.minutes;
  *b.factor = factor;
  const engine::DateTime now = engine::UtcNow();
  *b.startTime = now;
  *b.start = now.ToIso8601();
  *b.elapsed = {};
  // Start, minutes and factor go into one batch so that a restart cannot pair a new start with an
  // old length. A booster without a start key is not saved here at all.
  if (b.startKey) {
    SaveFile().Batch([&b] {
      SaveFile().Set(b.startKey, *b.start);
      SaveFile().Set(b.minuteKey, *b.minutes);
      SaveFile().Set(b.factorKey, *b.factor);
    });
  }
  timer = 2;  // the next frame ticks
  ++boostersStarted;
}

void PowerUpTimers::Extend(Booster b, const bf::Grant& grant, float factor) {
  // The running state, the old length and the minutes already used are all read before Activate
  // overwrites them; reading them afterwards would lose the time still left.
  const bool running = *b.factor > 1;
  Activate(b, bf::Activated(grant, running, {*b.seconds, *b.minutes}, bf::WholeMinutes(*b.elapsed)),
           factor);
}

void PowerUpTimers::x2Reklamiizlendi() {
  SoundManager::Sfx(SoundManager::_click);
  Extend(Boosters()[0], bf::AdvertEarnings(GM::Permanent_ReklamSaniyesiUzatma),
         bf::AdvertEarningsFactor(GM::Permanent_ReklamKazanciArtisi));
}

void PowerUpTimers::x2SpeedReklamizlendi() {
  if (SoundManager::instance) SoundManager::instance->CashSound({SoundManager::_buble});
  const Booster speed = Boosters()[2];
  // Uses Activate, not Extend, so another advert replaces the remaining time with kAdvertSpeed and
  // does not add to it.
  Activate(speed, bf::kAdvertSpeed, 2);
  ShowRow(speed, true);
}

void PowerUpTimers::x2TokenKullanildi() {
  SoundManager::Sfx(SoundManager::_click);
  Extend(Boosters()[3], bf::kToken2x, 2);
}

void PowerUpTimers::x5TokenKullanildi() {
  SoundManager::Sfx(SoundManager::_click);
  Extend(Boosters()[4], bf::kToken5x, 5);
}

void PowerUpTimers::Speed30TokenKullanildi() {
  SoundManager::Sfx(SoundManager::_click);
  // The factor 1.3 is still above 1, so the running tests treat this token like the others.
  Extend(Boosters()[5], bf::kSpeedToken, 1.3f);
}

// --- Restore ---

void PowerUpTimers::LoadTimer(Booster b) {
  using save_reads::InRange;
  *b.start = SaveFile().Load<std::string>(b.startKey, "");
  *b.minutes = InRange(b.minuteKey, save_reads::Required(b.minuteKey, 1), 0, kMostMinutes);
  *b.seconds = *b.minutes * 60;
}

void PowerUpTimers::Start() {
  const engine::DateTime now = engine::UtcNow();
  std::optional<engine::DateTime> wait;
  if (auto text = SaveFile().TryLoad<std::string>(kRangeKey))
    wait = engine::DateTime::ParseIso8601(*text);
  // Dating the missing wait 40 hours back, instead of to now, is what makes the range count as
  // ready.
  Poligon_lastUpdateTimestamp = wait.value_or(now - engine::TimeSpan::FromHours(kNoWaitHours));
  if (bf::RangeMinutesLeft(RangeElapsed()) > 0) {
    // A placeholder until RangeStep writes the real countdown on a later tick.
    engine::SetText(_poligonTimer, "00:00");
  } else {
    poligonHazir = true;
    ShowRangeReady();
  }

  const auto boosters = Boosters();
  const Booster& advert = boosters[0];
  // The factor has to be loaded before this runs, since it decides whether there is a timer to
  // restore.
  if (GM::KazancBooster > 1) {
    ShowRow(advert, true);
    if (SaveFile().Exists(advert.startKey)) {
      LoadTimer(advert);
    } else {
      // A running booster that lost its timer runs one more minute.
      SaveFile().Batch([&] {
        SaveFile().Set(advert.startKey, now.ToIso8601());
        SaveFile().Set(advert.minuteKey, 1);
        SaveFile().Set(advert.factorKey, 1.0f);
      });
      // The same one-minute timer is set in memory, because LoadTimer is not called on this path.
      EarnTimer = now;
      EarnTimerPus = now.ToIso8601();
      EarnKacDakikaMax = 60;
      EarnKacMinDeger = 1;
    }
    Show(_anasayfaredlight, false);
  } else {
    ShowRow(advert, false);
    Show(_anasayfaredlight, true);
  }
  // Index 0 was handled above because it also drives the red light, and index 2 has no start key
  // to restore from.
  for (std::size_t i : {1u, 3u, 4u, 5u}) {
    const Booster& b = boosters[i];
    if (!SaveFile().Exists(b.startKey)) {
      // With no start time in memory such a booster ends at the first tick.
      SaveFile().Batch([&] {
        SaveFile().Set(b.startKey, now.ToIso8601());
        SaveFile().Set(b.minuteKey, 1);
        SaveFile().Set(b.factorKey, 0.0f);
      });
    } else if (*b.factor > 1) {
      LoadTimer(b);
    }
    // A stopped booster's row is hidden here, so the scene's initial state does not matter.
    ShowRow(b, *b.factor > 1);
  }
  // The advert speed booster is not restored: the start-up load read its factor from
  // "SpeedBooster", which only its end writes.
  engine::SetText(kacxkazanc, "x3");
}

// --- The one-second tick ---

void PowerUpTimers::Update() {
  timer += engine::Time::deltaTime();
  if (timer <= 1) return;
  // Dropping the excess over one second makes ticks slightly irregular, but the countdowns do not
  // drift because they are measured from the clock.
  timer = 0;
  Tick();
}

void PowerUpTimers::Tick() {
  // The factor text is rebuilt just when the permanent percentage differs from the one last drawn.
  if (GM::Permanent_ReklamKazanciArtisi != yereldata1) {
    engine::SetText(kacxkazanc, "x3");
    engine::SetText(kazancTop, AdvertFactorText());
    yereldata1 = GM::Permanent_ReklamKazanciArtisi;
  }
  yereldata2 = GM::Permanent_ReklamSaniyesiUzatma;
  if (GM::PoligonAcik == 1) RangeStep();
  for (const Booster& b : Boosters())
    if (*b.factor > 1) TickBooster(b);
}

void PowerUpTimers::TickBooster(Booster b) {
  const engine::DateTime now = engine::UtcNow();
  // The start is parsed from its text on each tick, so *b.start is the value that counts;
  // *b.startTime is refreshed from it.
  const auto started = engine::DateTime::ParseIso8601(*b.start);
  if (!started) {
    engine::Log::Warning(std::string("a booster's start time \"") + *b.start +
                         "\" does not parse; it ends (" + b.factorKey + ")");
    // Without a start the time left cannot be worked out, so the booster ends instead of running
    // without limit.
    End(b);
    return;
  }
  *b.startTime = *started;
  // If 10 minutes were used at the last tick and the clock then goes back an hour, elapsed becomes
  // 10 minutes again and the start moves to 10 minutes before the new time.
  engine::TimeSpan elapsed = now - *started;
  if (elapsed.ticks < 0) {
    // A clock set back: the booster keeps the time it had used at the last tick and its start
    // moves with the clock, so it neither runs hours longer nor starts its length again.
    elapsed = std::max(*b.elapsed, engine::TimeSpan{});
    *b.startTime = now - elapsed;
    *b.start = b.startTime->ToIso8601();
    // The moved start is saved too, or a restart would load the old one, which lies in the future.
    if (b.startKey) SaveFile().Set(b.startKey, *b.start);
  }
  *b.elapsed = elapsed;
  std::string text;
  switch (b.form) {
    case Form::HoursMinutes:
      text = bf::HoursMinutesLeft(*b.minutes, elapsed);
      break;
    case Form::MinutesSeconds:
      text = bf::MinutesSecondsLeft(*b.minutes, elapsed);
      break;
    case Form::PaddedMinutesSeconds:
      text = "0" + bf::MinutesSecondsLeft(*b.minutes, elapsed);
      break;
  }
  engine::SetText(*b.label, text);
  // Extend does not show the row itself, so the first tick after a token or advert brings it up.
  if (engine::Object* row = Row(b); row && !row->activeSelf()) ShowRow(b, true);
  // The comparison is strict: a 300-second booster still runs at exactly 300 and ends at the first
  // tick beyond it.
  if (elapsed.TotalSeconds() > *b.seconds) End(b);
}

void PowerUpTimers::End(Booster b) {
  *b.factor = 0;
  // The start and minute keys stay in the save. The zero factor is what keeps Start from loading
  // them again.
  SaveFile().Set(b.factorKey, 0.0f);
  ShowRow(b, false);
}

// --- The range ---

engine::TimeSpan PowerUpTimers::RangeElapsed() {
  const engine::DateTime now = engine::UtcNow();
  // With the clock set back, the wait starts over from the present time, so the result is never
  // negative. Boosters differ: they keep the time already used.
  if (now < Poligon_lastUpdateTimestamp) {
    Poligon_lastUpdateTimestamp = now;
    SaveFile().Set(kRangeKey, now.ToIso8601());
  }
  return now - Poligon_lastUpdateTimestamp;
}

void PowerUpTimers::ShowRangeReady() {
  engine::SetText(_poligonTimer, Lang::Get().ready());
  Show(_infoverPoligon, true);
}

void PowerUpTimers::RangeStep() {
  // Once ready, the range stops counting until PoligonAcildi clears the flag.
  if (poligonHazir) return;
  const engine::TimeSpan elapsed = RangeElapsed();
  if (bf::RangeMinutesLeft(elapsed) <= 0) {
    poligonHazir = true;
    Poligon_lastUpdateTimestamp = engine::UtcNow();
    SaveFile().Set(kRangeKey, Poligon_lastUpdateTimestamp.ToIso8601());
    ShowRangeReady();
    return;
  }
  engine::SetText(_poligonTimer, bf::RangeCountdown(elapsed));
  Show(_infoverPoligon, false);
}

// Starts a new wait from now and saves it. Clearing poligonHazir lets RangeStep count again on the
// next tick while GM::PoligonAcik is 1.
void PowerUpTimers::PoligonAcildi() {
  Poligon_lastUpdateTimestamp = engine::UtcNow();
  SaveFile().Set(kRangeKey, Poligon_lastUpdateTimestamp.ToIso8601());
  poligonHazir = false;
}

// Empties the start texts, lengths and the started count. The factors in GameManager are not reset
// here, so they need their own reset, or a booster would look as if it were running with no start.
void PowerUpTimers::ResetStatics() {
  for (std::string* s :
       {&EarnTimerPus, &cokie_EarnTimerPus, &_speedup_EarnTimerPus, &token2x_EarnTimerPus,
        &token5x_EarnTimerPus, &token30Procces_EarnTimerPus})
    s->clear();
  for (int* i :
       {&EarnKacDakikaMax, &EarnKacMinDeger, &cokie_EarnKacDakikaMax, &cokie_EarnKacMinDeger,
        &_speedup_EarnKacDakikaMax, &_speedup_EarnKacMinDeger, &token2x_EarnKacDakikaMax,
        &token2x_EarnKacMinDeger, &token5x_EarnKacDakikaMax, &token5x_EarnKacMinDeger,
        &token30Procces_EarnKacDakikaMax, &token30Procces_EarnKacMinDeger, &boostersStarted})
    *i = 0;
}
