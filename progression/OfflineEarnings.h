#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

class RateEnabler;
class RewardAdsManager;
class VipPackOffer;

// The "Welcome Back" panel. When the player comes back to the shop (the main scene's first
// frames, and every return of the application from the background) it works out what the shop
// earned while away: the saved income per second over the time since "timesavedOffline", capped
// by the offline window of the packs and the permanent upgrade. The player collects it once:
// plainly, twice through a rewarded advert, or several times for 20 crystals. The component
// sits on an object that stays active; its panel is hidden until it shows.
class OfflineEarnings : public engine::Component {
 public:
  static constexpr int kCrystalPrice = 20;
  // Collected since the application last went to the background (kept across scene reloads).
  static inline bool collectedCash2 = false;
  // Money collected from the panel in this run (the headless summary reports it).
  static inline double collectedTotal = 0;

  engine::Handle<engine::Object> _collectarea;
  engine::Handle<engine::Label> _parasi, _reklamtext, _title, _subtitle, afktime;
  engine::Handle<engine::Slider> afktimeslider;
  engine::Handle<engine::Object> _closebtn;
  engine::Handle<RewardAdsManager> _ads;
  engine::Handle<RateEnabler> _rate;
  // The VIP offer that follows a collect while adverts are not removed.
  engine::Handle<VipPackOffer> _vipoffer;
  // The multiplier of the crystal collect (content).
  int crystalMultiplier = 1;

  float TimeSeconds = 0;
  double saniyelikKazanc = 0;
  double ToplamKazanc = 0;
  bool start = false;
  bool isPaused = false;
  bool yenigeldi = false;

  // The check of one return: reads the income per second and starts Cashle when it pays.
  void GetStart();
  engine::Routine Cashle();
  // Ticks since "timesavedOffline", none when the clock reads earlier (or the key is unreadable).
  std::int64_t TimeCalculate();
  void DisplayTime(float timeToDisplay);
  // Pays the amount on offer `carpan` times and closes the panel; false when nothing is on offer
  // (already collected, or a late advert).
  bool Collectit(int carpan);
  // The same for 20 crystals; false, and the panel stays, with fewer crystals.
  bool CollectitCrystal(int carpan);
  // Asks for the advert whose reward collects twice.
  void Collectit2x();
  // The amount shown is still to be paid.
  bool offered() const { return offered_; }

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;

  static void ResetStatics() {
    collectedCash2 = false;
    collectedTotal = 0;
  }

 private:
  bool Pay(int carpan, int crystals);
  void ShowPanel();
  engine::Routine Cikisyap();
  engine::DateTime startTime{};
  bool offered_ = false;
};
