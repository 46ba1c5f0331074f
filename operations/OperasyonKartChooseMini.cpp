/*
 * Turns a tap on one row into a change of the seat being edited, keeping the shared seat array,
 * the cards' seated flags and the save keys in step. The seat number is read from the seats
 * component at each tap, so the same row can fill, replace or empty a seat. That component builds
 * or removes the model after the array has changed. Update drives the row's highlight and the
 * timer that spaces taps.
 */
#include "operations/OperasyonKartChooseMini.h"

#include <string>

#include "collection/kart.h"
#include "operations/BalikTut.h"
#include "operations/OperasyonCharacters.h"
#include "progression/GuideManagerNew.h"

using engine::SaveFile;

namespace {

// Taps on a row closer together than this after its last pick are a double tap.
constexpr float kPickGap = 0.6f;
constexpr float kTimerTop = 2;

std::string ChosenKey(const kart& card) {
  return "kartOperasyonChoosen" + std::to_string(card.kartNum);
}

}  // namespace

void OperasyonKartChooseMini::Start() {
  // Starting at the top lets the first tap through without waiting out the gap.
  delaytimer = kTimerTop;
}

void OperasyonKartChooseMini::Update() {
  const OperasyonCharacters* seats = _operasyon.get();
  const kart* card = _kart.get();
  if (_choosingshowyellow && seats) {
    const auto& seat = OperasyonCharacters::kartchoosen[static_cast<std::size_t>(seats->SeatNum)];
    _choosingshowyellow->SetActive(card && card->choosenforOperation && seat.get() == card);
  }
  if (delaytimer < kTimerTop) delaytimer += engine::Time::deltaTime();
}

void OperasyonKartChooseMini::ChooseAkartforOperation() {
  OperasyonCharacters* seats = _operasyon.get();
  kart* c = _kart.get();
  if (delaytimer <= kPickGap || !seats || !c) return;
  auto& chosen = OperasyonCharacters::kartchoosen;
  const int s = seats->SeatNum;
  auto& seat = chosen[static_cast<std::size_t>(s)];
  // The tutorial's showcase never takes a card out of its seat, and closes the page after a pick.
  const bool showcase = GuideManagerNew::OnGosterimUrunleriGosterme;
  // During the showcase a tap on the card already in this seat also enters here; neither inner
  // branch applies to it, so nothing changes and the page still closes below.
  if (seat.get() != c || showcase) {
    bool seatedSomewhere = false;
    for (const auto& h : chosen)
      seatedSomewhere = seatedSomewhere || h.get() == c;
    if (!c->choosenforOperation) {
      c->choosenforOperation = true;
      // The replaced card, the seated card and the seat are one change of the save file.
      SaveFile().Batch([&] {
        if (kart* replaced = seat.get()) {
          replaced->choosenforOperation = false;
          SaveFile().Set(ChosenKey(*replaced), false);
        }
        seat = c;
        SaveFile().Set(ChosenKey(*c), true);
        SaveFile().Set("kartOperasyonSeat" + std::to_string(s), c->kartNum);
      });
      for (const auto* icon : {&seats->_seaticonskarakter[static_cast<std::size_t>(s)],
                               &seats->_seaticonskarakter_sayfa[static_cast<std::size_t>(s)]}) {
        if (*icon) (*icon)->sprite = c->_icon;
      }
      seats->SpawnKomutan(s);
    } else if (!seatedSomewhere) {
      // The card is flagged as seated but no seat holds it; clearing the flag lets the next tap
      // seat it.
      c->choosenforOperation = false;
      SaveFile().Set(ChosenKey(*c), false);
      engine::Log::Info("kart falser");
    }
  } else {
    c->choosenforOperation = false;
    SaveFile().Batch([&] {
      SaveFile().Set(ChosenKey(*c), false);
      SaveFile().Delete("kartOperasyonSeat" + std::to_string(s));
    });
    seat = {};
    seats->RemoveKomutan(s);
  }
  if (BalikTut* base = _baliktut.get()) base->GetMyData();
  if (showcase) seats->CloseChoosePage();
  // Restarts even when the tap changed nothing, as with a card seated elsewhere.
  delaytimer = 0;
}
