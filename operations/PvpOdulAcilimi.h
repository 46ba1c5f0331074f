#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class RewardAdsManager;

// The win wheel shown after a won PvP battle: a reel of prize objects (each object's id is its
// prize kind; "char1" to "char9" are the nine prize cards) shuffled and laid out one cell after
// the other each time it shows; a tap spins it for five seconds, slowing down, each cell that
// leaves the window at the top going round to the bottom, and the prize whose middle stands
// nearest to the window's middle when it stops is paid once, or twice through a rewarded advert.
class PvpOdulAcilimi : public engine::Component {
 public:
  static constexpr float kSpinSeconds = 5;
  static constexpr float kStartSpeed = 3000;
  // Wheels spun and prizes taken since the process started (the headless summary reports them).
  static inline int spins = 0;

  // The reel holding the prize objects as children, one cell tall each.
  engine::Handle<engine::Object> movingPrize;
  float cellHeight = 200;
  float spinSpeed = 1000;
  bool isSpinning = false;
  bool ready = false;
  bool durduk = false;
  float donustimer = 0;
  // [0]: how fast the reel slows down.
  std::vector<float> speeds{500};
  engine::Handle<engine::Object> selectedPrize;
  // The prize view, which shows a copy of the prize's cell in its middle.
  engine::Handle<engine::Object> _handanim, _OdulGoster;
  // The card numbers of the prizes "char1" to "char9".
  std::array<int, 9> _odulKarts{};
  engine::Handle<RewardAdsManager> _ads;
  engine::Handle<engine::Button> _getbtn;
  engine::Handle<engine::Label> _get, _get2x;

  void Baslat();
  void Odulu1xAl();
  void Odulu2xAl();
  // The reward of advert kind 15.
  void OdulAlindi2x();
  // Pays prize `odul` `i` times; an unknown prize pays nothing. The wheel page closes.
  void OduluAl(const std::string& odul, int i);
  void StopSpin();

  void OnEnable() override;
  void Update() override;

  static void ResetStatics() { spins = 0; }

 private:
  engine::Routine onEnables();
  engine::Routine OdulGoster();
  // The "char" cells show their cards' icons.
  void ShowPrizeCards();
  bool paid_ = false;
  // The copy of the prize the prize view shows.
  engine::Handle<engine::Object> shown_;
};
