#pragma once

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "events/RadarTaskKind.h"

class GameManager;
class PageReferences;
class kart;

// The radar challenge: its counters, fed by every part of the game while the event is live, and
// its page, where the points the task rows pay buy a ladder of nine steps in order; the fifth
// step (index 4) is also sold as the radar pack.
class ChallangeEventManager : public engine::Component {
 public:
  static inline int Event_UpgradedManager = 0;
  static inline int Event_HizmetEdileninsan = 0;
  static inline int Event_ChestAcilimi = 0;
  static inline int Event_OyunOynamaSuresi = 0;
  static inline int Event_AlanUpgradeEt = 0;
  static inline int Event_KaziYap = 0;
  static inline int Event_Reklamizle = 0;
  static inline int Event_EkipmanGelistir = 0;
  static inline int Event_YeniBolumeGec = 0;
  static inline int Event_GorevTamamla = 0;
  static inline int Event_OrderYap = 0;
  static inline int Event_Materyali = 0;
  static inline int Event_ListOdulKacta = 0;
  // The radar pack was bought and its step waits for the page (kept in the save file until then).
  static inline bool satinalimyapildi = false;

  static constexpr std::size_t kSteps = 9;
  // The step sold as the radar pack.
  static constexpr int kPaidStep = 4;

  // Adds `value` to the counter of kind `kim` while the radar event is live. Kinds 1 and 4 are
  // counted in memory only (the shop's challenge saver keeps them); the others are saved at once.
  static void EkleEventValue(int kim, int value);
  static void EkleEventValue(RadarTaskKind kim, int value) {
    EkleEventValue(static_cast<int>(kim), value);
  }

  // The eleven task counters in kind order, with their save keys.
  struct Counter {
    std::string_view key;
    int* value;
  };
  static std::array<Counter, 11> TaskCounters();

  // The page's fields.
  engine::Handle<engine::Label> _kalanzaman, _elimdekimateryel, _challangelisttext;
  engine::Handle<engine::Object> satinalbtn, _eksikobj;
  // The text of the points-short notice.
  engine::Handle<engine::Label> _eksikText;
  // Inside the notice that earlier steps come first (its parent).
  engine::Handle<engine::Label> _oncekiodulleralinmali;
  // The numbers of the cards steps 2 and 6 and the pack hand out.
  int _OdulKart1 = 0, _OdulKart2 = 0, _OdulKart3Parali = 0;
  // Child 0 the current-step highlight, child 5 the claimed mark.
  std::array<engine::Handle<engine::Object>, kSteps> _odullersirayla;
  std::array<int, kSteps> fiyatlarsirayla{};
  std::array<engine::Handle<engine::Label>, kSteps> _fiyatlarsiraylatext;
  engine::Handle<PageReferences> _pageRef;
  // The shop's driver, whose challenge saver the page runs when it opens.
  engine::Handle<GameManager> _gm;

  // Claims ladder step i.
  void GetReward(int i);
  // The buy button of the paid step.
  void SatinAlimYap();
  // Grants the bought radar pack.
  void EventOdemesiYapildi();
  void Gettext();
  void Openit();
  void OpenitEventten(engine::Object* gameobj);
  void Closeit();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  static void ResetStatics();

 private:
  void GrantStep(int i);
  engine::Routine PriceLater();
  engine::Routine CloseLater();
};
