#pragma once

#include <array>
#include <functional>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageFile.h"
#include "engine/ui/ScrollView.h"

class BalikTut;
class kart;

// The squad's four seats in the operation area's vehicle and the page on which the player seats
// and unseats owned commander cards. A seat is filled exactly while its save key names a card;
// a seated card's model sits in the seat's place in the vehicle (the battle's unit of that seat)
// and its portrait on the seat's two icons. The second to fourth seats open with the second to
// fourth owned card. It lives on the operation area's page and loads the seats the first time
// the page shows.
class OperasyonCharacters : public engine::Component {
 public:
  // The card of each seat; empty for an empty seat. Empty when the main scene starts, until the
  // seats are loaded.
  static inline std::array<engine::Handle<kart>, 4> kartchoosen{};

  // The seat being edited on the choose page.
  int SeatNum = 0;
  bool startlandi = false;

  // The card objects (card number n is child n), the seats' places in the vehicle (a seated
  // model is a place's first child), and the seat icons on the base and on the choose page with
  // their buttons; an icon's holder (its parent) shows while the seat is filled.
  engine::Handle<engine::Object> _kartlarHiyerarchy;
  std::array<engine::Handle<engine::Object>, 4> _oturmaYerleri{};
  std::array<engine::Handle<engine::Image>, 4> _seaticonskarakter{};
  std::array<engine::Handle<engine::Image>, 4> _seaticonskarakter_sayfa{};
  std::array<engine::Handle<engine::Button>, 4> _seatButtons{};
  std::array<engine::Handle<engine::Button>, 4> _seatButtons_sayfa{};
  engine::Handle<engine::Object> _operasyonChoosePage;
  // The choose list: one row per card, those of the owned cards shown, in its scroll view.
  engine::Handle<engine::Object> _choosingContentParent;
  engine::Handle<engine::ScrollView> _chooseScroll;
  // Row backgrounds by card quality.
  std::array<engine::ImageDef, 4> _typebacks{};
  engine::Handle<engine::Object> _showsecondone;
  engine::Handle<engine::Object> _seciliolanyerigoster;
  std::array<engine::Handle<engine::Label>, 5> _datalarsiraylaChoosealani{};
  engine::Handle<engine::Label> _title, _subtitle;
  engine::Handle<BalikTut> _baliktut;
  // Builds a card's commander model in a seat's place, with its unit on its third child; the
  // scene sets it.
  std::function<engine::Object*(engine::Object* place, const kart& card)> _modelYap;

  void Startla();
  void SpawnKomutan(int i);
  void RemoveKomutan(int i);
  void ChoosingOpening(int seatnum);
  void CloseChoosePage();
  void Dizilimyap();
  void ChoosealaniDataGir();
  void CheckSiraylaButtons();

  void Awake() override;
  void OnEnable() override;

  static void ResetStatics() { kartchoosen = {}; }

 private:
  void SeatIcons(int seat, const kart* card);
  // The list's scroll content as tall as its shown rows.
  void FitList();
};
