#pragma once

#include <array>

#include "engine/Engine.h"

class OrderArea;
class OrderUi;
class RewardAdsManager;

namespace engine {
class Animator;
class Image;
class Label;
class Slider;
}  // namespace engine

// One offer card of the order page: units of one product for a money and a special-coin reward.
// Its number is its sibling index; card 2 is the advert offer (accepted after an advert, with
// larger rewards and card chests). It accepts, follows the delivery, collects once or twice (the
// second time after an advert) and cancels.
class OrderTekli : public engine::Component {
 public:
  int ordernum = 0;
  // The product's index in MusteriHizmetleri::Urunler, and the units asked.
  int istenenUrun = 0;
  int istenenSayi = 0;
  double OdulPara = 0;
  int OdulOzelCoin = 0;

  engine::Handle<engine::Label> _firmaninteklifitext, _titletext, _odullertext, _odul1text,
      _odul2text, _topla, _topla2x, _kabultext, _simdiyekadartext, _kacakac, _canceltext;
  engine::Handle<engine::Object> _kabulbtn;
  // Element 0 the cancel button, element 1 the collect buttons.
  std::array<engine::Handle<engine::Object>, 2> cancel_collectbtns;
  engine::Handle<engine::Object> _KabulEdildi;
  engine::Handle<engine::Slider> _sliderkacakac;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Animator> _orderAnim;
  engine::Handle<OrderUi> _orderUi;
  engine::Handle<OrderArea> _orderArea;
  engine::Handle<RewardAdsManager> _ads;

  void OnEnable() override;
  void Update() override;

  // Draws the card's offer.
  void CreateOrder();
  // The accept button: at once on cards 0 and 1, after an advert on card 2.
  void AcceptPressed();
  void KabulEt();
  void OrderReklamliOlanReklamizle();
  // Pays the finished order `x` times, once.
  void Collectit(int x);
  void Reklamizle();
  void iptalEt();

  bool advert() const { return ordernum == 2; }
  // Every unit is in and the reward waits.
  bool Ready() const;
};
