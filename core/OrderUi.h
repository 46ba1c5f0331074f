#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"

class OrderArea;
class OrderTekli;
class RewardAdsManager;

namespace engine {
class Animator;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

// The bulk-order board, full screen: three offers with their givers' portraits while offers are
// ready, the running order's card, and between orders the countdown to new offers with its skips
// (an advert, or 30 crystals, for 10 minutes). The countdown's start is saved as UTC ticks under
// "OrderCountdownStartTime".
class OrderUi : public engine::Component {
 public:
  std::array<engine::Handle<OrderTekli>, 3> _orders;
  // The marker under the selected giver, the givers' portraits and their animations.
  std::array<engine::Handle<engine::Object>, 3> ordersArrows;
  std::array<engine::Handle<engine::Image>, 3> orderHumanicons;
  std::array<engine::Handle<engine::Animator>, 3> _animOrderVerenler;
  // The portraits to choose from (icon names), at least three.
  std::vector<std::string> _iconKarakters;

  engine::DateTime startTime{};
  // Seconds left of the countdown.
  double countdownDuration = 60;
  bool isCountingDown = false;
  // Three offers exist.
  bool created = false;

  engine::Handle<engine::Object> OrdersParent, _orderVerenler, _tamamlandi;
  engine::Handle<OrderArea> _orderarea;
  engine::Handle<engine::Label> _title, _subtitle, _timerTamamlandi, _yenitekliftitle,
      _yeniteklifsubtitle, _izle;
  engine::Handle<RewardAdsManager> _ads;
  engine::Handle<engine::ParticleSystem> _particle;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void GetTimingData();
  void OrderSet();
  void OpenOrder(int order);
  void OpenCloseOrderGivericons(int aciknum, bool durum);
  void CancelOrder();
  void TamamlandiOrder();
  void SubtractTime();
  void CrystalHarca();
  void Reklamizle();
  void Baslatildi();
  // The countdown panel shown or hidden.
  void ShowCountdown(bool shown);

 private:
  void WriteCountdown();
  void WriteSkipLabel();
  void ChoosePortraits();
  void SaveStart();
  engine::DateTime SavedStart() const;
  static bool AnyProductToOrder();
};
