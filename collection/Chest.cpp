/*
 * Runs one equipment chest at a time, from its closed picture to the confirm button.
 * OpenChest_icon picks the kind and shows the page, and the first tap in ChestClicked calls Take,
 * which settles the whole chest before a piece is shown. The taps after it only walk chesthakki
 * through cikanlar. Confirming leads through OpenNewOneinPage to the next chest of the same kind,
 * or closes the page when the stock is used up. Three fields carry the state between calls: ready
 * lets taps through, ilktiklama says the current chest has been taken, and chesthakki counts the
 * pieces shown.
 */
#include "collection/Chest.h"

#include <algorithm>
#include <string>

#include "collection/ChestFormulas.h"
#include "collection/ChestModel.h"
#include "collection/ChestTally.h"
#include "collection/ChesttenCikanitemOzel.h"
#include "collection/item.h"
#include "collection/itemUi.h"
#include "collection/itemler.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "events/ChallangeEventManager.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

constexpr double kNextChestAfter = 0.3;
constexpr double kClosesAfter = 0.1;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

const chest_formulas::PieceChest& Table(bool golden) {
  return golden ? chest_formulas::kGoldenChest : chest_formulas::kNormalChest;
}

// Returns a reference, so Take lowers the game-wide count itself. StockKey names the saved copy of
// the same count, so the two must pick the same kind.
int& Stock(bool golden) {
  return golden ? GM::Chest_Golden : GM::Chest_Normal;
}

const char* StockKey(bool golden) {
  return golden ? "ChestGolden" : "ChestNormal";
}

}  // namespace

int Chest::Pieces() const {
  return Table(Golden).pieces;
}

// The argument is the number of pieces still in the chest: a normal chest starts at "3/3" and
// reads "2/3" after one tap.
void Chest::Counter(int shown) {
  engine::SetText(_kackaldi, std::to_string(shown) + "/" + std::to_string(Pieces()));
}

void Chest::OpenChest_icon(int golden) {
  if (golden != 0 && golden != 1) return;
  const bool g = golden == 1;
  if (Stock(g) <= 0) return;
  // Another page is open; the page itself opens its next chest.
  if (GM::PageAcildi && !gameObject()->activeSelf()) return;
  // Set before the page is activated, because OnEnable calls Reset, which reads the piece count
  // through Golden.
  Golden = g;
  if (_kackaldi) _kackaldi->gameObject()->SetActive(true);
  gameObject()->SetActive(true);
  for (std::size_t i = 0; i < NormalGolden.size(); ++i) {
    if (!NormalGolden[i]) continue;
    // Slot 0 is the normal model and slot 1 the golden one. For a normal chest g is false, so slot
    // 0 gives false == false and is shown, while slot 1 gives true == false and is hidden.
    NormalGolden[i]->gameObject()->SetActive((i == 1) == g);
    NormalGolden[i]->Play(ChestModel::kClosed);
  }
  chesthakki = 0;
  Counter(Pieces());
  const Lang& lang = Lang::Get();
  engine::SetText(_title, g ? lang._ekipmanchest2title() : lang._ekipmanchest1title());
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void Chest::OnEnable() {
  PageReferences::tamsayfa = true;
  // Must come before Reset, which subtracts it from the piece count.
  chesthakki = 0;
  Reset();
  ready = true;
  ilktiklama = false;
  for (const auto& model : NormalGolden)
    if (model) model->Play(ChestModel::kClosed);
  for (const auto& label : _confirm)
    engine::SetText(label, Lang::Get().onayla());
  SoundManager::Sfx(SoundManager::_click);
}

void Chest::Reset() {
  for (const auto& card : ChestArea)
    if (card) card->gameObject()->SetActive(false);
  cikanlar.clear();
  engine::SetText(_kackaldi, std::to_string(Pieces() - chesthakki));
}

// The page can be closed only before the first piece is shown; after that the way out is the
// confirm button.
void Chest::Update() {
  Show(_closebtn, chesthakki == 0);
}

// The upper bound of Range is exclusive, so the roll is 1 to 99. A roll of 29 on a golden chest is
// below 45 and below 30 but not below 3, so it asks for quality 2.
item* Chest::FindMeanitem(int rare, int epic, int legend) {
  Roll_Type = engine::Random::Range(1, 100);
  std::array<bool, chest_formulas::kPieceQualities> stocked{};
  for (int q = 0; q < chest_formulas::kPieceQualities; ++q)
    stocked[static_cast<std::size_t>(q)] = !itemler::Pool(q).empty();
  const int quality =
      chest_formulas::PieceQuality({Pieces(), rare, epic, legend}, stocked, Roll_Type);
  // Negative only when every pool is empty. Past this point the chosen pool holds at least one
  // piece, so the index range below is not empty.
  if (quality < 0) return nullptr;
  const itemler::Items& pool = itemler::Pool(quality);
  const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
  Finded = pool[static_cast<std::size_t>(index)];
  return Finded.get();
}

// The whole chest is drawn and granted here, in one change of the save file with the stock it
// is taken from: a game stopped before the last tap has lost nothing and has nothing left to
// grant, and the taps that follow only show it (the reveal tiles never grant).
void Chest::Take() {
  // Stops the later taps of this chest from taking a second one out of the stock.
  ilktiklama = true;
  const chest_formulas::PieceChest& table = Table(Golden);
  std::vector<item*> drawn;
  for (int i = 0; i < table.pieces; ++i)
    drawn.push_back(FindMeanitem(table.rare, table.epic, table.legend));
  cikanlar.clear();
  SaveFile().Batch([&] {
    int& stock = Stock(Golden);
    stock = std::max(stock - 1, 0);
    SaveFile().Set(StockKey(Golden), stock);
    ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_ChestAcilimi, 1);
    for (item* piece : drawn) {
      // Whether the piece is new is read before itemChestlendi grants it, so the grant cannot
      // change the answer. A failed draw is kept as an empty entry, so that entry i still belongs
      // to tap i.
      cikanlar.push_back({piece, piece && piece->Level <= 0});
      if (piece) piece->itemChestlendi();
    }
    KutuToplam(1);
  });
}

void Chest::ChestClicked() {
  if (!ready) return;
  SoundManager::Sfx(SoundManager::_bass);
  const int n = Pieces();
  if (chesthakki < n) {
    if (!ilktiklama) Take();
    // Below n, and n is at most kMostPieces, so it fits the reveal arrays. A chest with more
    // pieces would need larger arrays.
    const auto at = static_cast<std::size_t>(chesthakki);
    if (ChesttenCikanitemOzel* card = ChestArea[at].get()) card->GoToChest();
    if (_revealTiles[at] && at < cikanlar.size())
      _revealTiles[at]->ChesttenGoster(cikanlar[at].piece.get(), cikanlar[at].yeni);
    if (_revealAnims[at]) _revealAnims[at]->Play("Base Layer.findChest1");
    if (_clickeffect) _clickeffect->Play();
    ++chesthakki;
  }
  ChestModel* model = NormalGolden[Golden ? 1 : 0].get();
  // The count has already gone up, so the tap that shows the last piece also ends the chest: the
  // third tap on a normal chest takes it from 2 to 3.
  if (chesthakki >= n) {
    for (int i = 0; i < chesthakki && i < kMostPieces; ++i)
      if (ChestArea[static_cast<std::size_t>(i)])
        ChestArea[static_cast<std::size_t>(i)]->ended = true;
    ready = false;
    if (_kackaldi) _kackaldi->gameObject()->SetActive(false);
    Show(_confirmPanels[Golden ? 1 : 0], true);
    if (model) model->Play(ChestModel::kConfirm);
  } else if (model) {
    model->Play(ChestModel::kOpen);
  }
  Counter(n - chesthakki);
}

void Chest::OpenNewOneinPage() {
  SoundManager::Sfx(SoundManager::_click);
  // Lets the next tap take a new chest; left set, that tap would skip Take and find nothing drawn.
  ilktiklama = false;
  for (const auto& anim : _revealAnims)
    if (anim) anim->Play("Base Layer.chestcollected");
  StartCoroutine(NextChest());
  // Take has already removed the finished chest, so this is what remains: a player who started
  // with two golden chests has 1 here and goes on.
  if (Stock(Golden) <= 0) {
    CloseChestPage();
  } else {
    OpenChest_icon(Golden ? 1 : 0);
  }
  for (const auto& panel : _confirmPanels)
    Show(panel, false);
}

engine::Routine Chest::NextChest() {
  for (const auto& model : NormalGolden)
    if (model) model->Play(ChestModel::kClosed);
  for (const auto& panel : _confirmPanels)
    Show(panel, false);
  // ready has been false since the last tap, so no tap can fill cikanlar before Reset clears it.
  co_await engine::WaitSeconds(kNextChestAfter);
  Reset();
  ready = true;
}

void Chest::CloseChestPage() {
  SoundManager::Sfx(SoundManager::_close);
  StartCoroutine(Close());
}

engine::Routine Chest::Close() {
  co_await engine::WaitSeconds(kClosesAfter);
  CameraHandler::BolgeTiklandi = false;
  GM::PageAcildi = false;
  gameObject()->SetActive(false);
  if (_pageRef) _pageRef->A_PageKapat();
}

void Chest::KutuToplam(int i) {
  ChestTally::KutuToplam(i);
}
