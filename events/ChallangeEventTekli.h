#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/ChallangeEventManager.h"

// One task row of the radar page: its kind is its place among the rows. When the kind's counter
// reaches the current tier's goal the tier is claimed: the goal is taken off the counter (the
// surplus counts toward the next tier) and the tier's points are added to the event's points.
class ChallangeEventTekli : public engine::Component {
 public:
  static constexpr std::size_t kKinds = 11;
  // The points a tier pays over its base.
  static constexpr double kOdulCarpani = 1.2;

  struct GorevKur {
    int GorevSayisi = 1;
    int Odul = 1;
  };

  int kim = 0;
  std::vector<GorevKur> Gorevs;
  int ToplanmaSayisi = 0;
  engine::Handle<engine::Label> _title, _kacakac, _odul;
  engine::Handle<engine::Slider> _slider;
  // The claim button; its child 1 holds the particle effect.
  engine::Handle<engine::Object> _btn;
  float timer = 0;
  bool started = false;

  // The counter of the row's kind; 0 for a kind outside 0 to 10. Writing it saves the counter.
  int AktifSayi() const;
  void set_AktifSayi(int value);
  // The points tier t pays: its base x 1.2, cut to an integer.
  static int Points(int odul);

  void GetReward();
  void Draw();

  void Start() override;
  void OnEnable() override;
  void Update() override;
};
