#pragma once

#include <array>
#include <cstddef>

#include "engine/Engine.h"
#include "engine/math/Vec.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Label.h"

class PageReferences;
class kart;

// The conquest event's page: battle wins (counted by the operations whether the event is live or
// not) claim the stages of a map one after the other, each paying medals; medals buy goods in a
// medal shop whose items have a limit per run, and once the event's exclusive commander card. A
// paid conquest pack can be bought twice in every 20-hour window (its grant is the purchase
// handling's). A new conquest end date in the schedule resets the run (EventTimers).
class ConquestEvent : public engine::Component {
 public:
  static inline int ConquestKazanilanSavas = 0;
  static inline int ConquestMedal = 0;
  static inline int TamamlananConquest = 0;
  // Packs still buyable in the current window ("ConquestAlimHakki").
  static inline int adetinapp = 0;
  // The exclusive card's number, set by the conquest page when it starts; -1 until then. The
  // pack grants the card by this number; copies bought while it is unknown are owed.
  static inline int EventKartNumarasi = -1;
  static inline int BekleyenPaketKarti = 0;

  static constexpr int inappUpdateIntervalHours = 20;
  static constexpr int kPacksPerWindow = 2;
  static constexpr int kSamurayFiyati = 5000;
  // The map's stages (content/events.json lists as many).
  static constexpr std::size_t kStages = 8;
  // The medal shop's items, in the page's order.
  enum Item : std::size_t {
    Chest1,
    Chest2,
    Chest3,
    Chest4,
    Ekipman1,
    Ekipman2,
    Kristal,
    Mcoin,
    Kazi,
    Rozet,
    kItems
  };
  // How many of each item a run sells.
  static constexpr std::array<int, kItems> kLimits = {4, 4, 3, 2, 3, 3, 10, 10, 10, 10};

  // x = total wins the stage needs, y = medals it pays.
  std::array<engine::Vec2, kStages> istenenVeOdul{};
  // Child 0 the claim button (child 0 ready highlight, child 1 reward label); child 1 holds the
  // needed-wins label (child 0) and the done mark (child 1).
  std::array<engine::Handle<engine::Object>, kStages> _haritaUstuButtons;
  // Child 0 a reward label.
  std::array<engine::Handle<engine::Object>, kStages> _sliderUstuGorsels;
  engine::Handle<engine::Object> _SliderTransform;
  engine::Handle<engine::Label> _eventrewards, _elimdekiMedal, _kazanilansavas, _geriSayim,
      _samuraiinfo, _savasikazaninfo, _puanlaritoplainfo, _titleinapp, _fiyatinapp, _adetinapp;
  // The shop items' buttons (the price label is child 0), medal prices, remaining-count labels
  // and bought counts.
  std::array<engine::Handle<engine::Object>, kItems> _itembtns;
  std::array<int, kItems> _itemfiyat{};
  std::array<engine::Handle<engine::Label>, kItems> _kacadetkaldi;
  std::array<int, kItems> int_kacadetkaldi{};
  engine::Handle<engine::Object> _samuraybtn;
  // The card's price label, and the text of the medals-short notice.
  engine::Handle<engine::Label> _samurayfiyat, _kaynakyokText;
  // The exclusive card's number among the cards.
  int _eventkart = 0;
  engine::Handle<engine::Object> _kaynakyokObj, _infoarea, _btnbuy;
  engine::Handle<PageReferences> _pageRef;
  // The start of the current pack window.
  engine::DateTime inapp_lastUpdateTimestamp{};

  // Claims the stage whose claim button is `kim`.
  void OdulAl(engine::Object* kim);
  void ChestAl_1() { Satinal(Chest1); }
  void ChestAl_2() { Satinal(Chest2); }
  void ChestAl_3() { Satinal(Chest3); }
  void ChestAl_4() { Satinal(Chest4); }
  void EkipmanAl_1() { Satinal(Ekipman1); }
  void EkipmanAl_2() { Satinal(Ekipman2); }
  void CrystalAl() { Satinal(Kristal); }
  void McoinAl() { Satinal(Mcoin); }
  void KaziAl() { Satinal(Kazi); }
  void RozetAl() { Satinal(Rozet); }
  void SamurayAl();
  void BuyEventPack();
  void infokapatac(int nedir);
  // From the head-up display: only when no page is open and the click guard lets a tap through.
  void Openit();
  // From the events overview, which it hides.
  void OpenitEventten(engine::Object* gameobj);
  void Closeit();

  void CheckData();
  void GetCheckData();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  // The save key of an item's bought count.
  static const char* BoughtKey(Item item);
  // The exclusive card, or null when the collection has no card of that number.
  kart* EventKart() const;

  static void ResetStatics() {
    ConquestKazanilanSavas = 0;
    ConquestMedal = 0;
    TamamlananConquest = 0;
    adetinapp = 0;
    EventKartNumarasi = -1;
    BekleyenPaketKarti = 0;
  }

 private:
  void Satinal(Item item);
  void SetTexts();
  void PackWindow();
  void ShowMedals();
  void PayOwedCards();
  engine::Routine PriceLater();
  engine::Routine CloseLater();
};
