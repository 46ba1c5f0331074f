/*
 * Runs the conquest page, where won battles open stages that pay medals, and medals buy shop goods
 * or the event's card. A separate pack is sold through the market, a limited number per time
 * window. OnEnable loads the bought counts and the start of the window before the display methods
 * and PackWindow read them, while Start fills the fixed texts and pays owed cards. OdulAl, Satinal
 * and SamurayAl follow one path: check, change the shared values, save them in a batch, then
 * redraw the parts concerned.
 */
#include "events/ConquestEvent.h"

#include <algorithm>
#include <string>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "events/EventTimers.h"
#include "monetization/inPurchase.h"

using GM = GameManager;
using BP = BuyukParticle;
using engine::SaveFile;

namespace {

// What one medal-shop item gives and how its purchase shows.
struct Goods {
  int* field;
  const char* key;
  int amount;
  BP::Burst* burst;
  const char* boughtKey;
};

// Entries are indexed by Item, and _itemfiyat, kLimits, int_kacadetkaldi and _itembtns are read
// with the same index, so a new order must be applied to all of them. The value under boughtKey is
// the number already bought, not the number left.
const std::array<Goods, ConquestEvent::kItems>& ShopGoods() {
  static const std::array<Goods, ConquestEvent::kItems> goods = {{
      {&GM::KartChest[0], "KartChest0", 1, &BP::Chest1_Particle, "_chest1kacadetkaldi"},
      {&GM::KartChest[1], "KartChest1", 1, &BP::Chest2_Particle, "_chest2kacadetkaldi"},
      {&GM::KartChest[2], "KartChest2", 1, &BP::Chest3_Particle, "_chest3kacadetkaldi"},
      {&GM::KartChest[3], "KartChest3", 1, &BP::Chest4_Particle, "_chest4kacadetkaldi"},
      {&GM::Chest_Normal, "ChestNormal", 1, &BP::Ekipman1_Particle, "_ekipman1kacadetkaldi"},
      {&GM::Chest_Golden, "ChestGolden", 1, &BP::Ekipman2_Particle, "_ekipman2kacadetkaldi"},
      {&GM::Crystal, "CRYSTAL", 30, &BP::Crystal_Particle, "_kristalkacadetkaldi"},
      {&GM::Mcoin, "Mcoin", 50, &BP::Mcoin_Particle, "_mcoinkacadetkaldi"},
      {&GM::LootHakki, "LootHakki", 10, &BP::Kazi_Particle, "_kazikacadetkaldi"},
      {&GM::Rozetcoin, "Rozetcoin", 40, &BP::Rozet_Particle, "_rozetkacadetkaldi"},
  }};
  return goods;
}

void Write(engine::Object* o, const std::string& text) {
  if (!o) return;
  if (auto* label = o->GetComponent<engine::Label>()) label->text = text;
}

void SetInteractable(engine::Object* o, bool on) {
  if (!o) return;
  if (auto* button = o->GetComponent<engine::Button>()) button->interactable = on;
}

// A null object or an index past the last child gives null, so lookups can be nested and a scene
// object that lacks a part is skipped.
engine::Object* Child(engine::Object* o, int index) {
  return o && index < o->childCount() ? o->GetChild(index) : nullptr;
}

// Whole values without a fraction.
std::string Plain(float value) {
  return engine::FormatGeneral(value);
}

}  // namespace

const char* ConquestEvent::BoughtKey(Item item) {
  return ShopGoods()[item].boughtKey;
}

kart* ConquestEvent::EventKart() const {
  return kartlar::Numarali(_eventkart);
}

void ConquestEvent::OnEnable() {
  PageReferences::tamsayfa = true;
  // The bought counts are read each time the page opens: a new run may have zeroed them while
  // the page was closed.
  for (std::size_t i = 0; i < kItems; ++i)
    int_kacadetkaldi[i] = SaveFile().Load(ShopGoods()[i].boughtKey, 0);
  CheckData();
  GetCheckData();
  engine::SetText(_kazanilansavas, std::to_string(ConquestKazanilanSavas));
  ShowMedals();
  SetInteractable(_samuraybtn.get(), SaveFile().Load("samurayalindi", 0) != 1);
  // This start stands when no time is saved or the saved one cannot be parsed. PackWindow then
  // sees 40 hours gone by, which renews the packs for an interval of up to 40 hours.
  inapp_lastUpdateTimestamp = engine::UtcNow() - engine::TimeSpan::FromHours(40);
  if (auto saved = SaveFile().TryLoad<std::string>("ConquestPaketTime")) {
    if (auto at = engine::DateTime::ParseIso8601(*saved)) inapp_lastUpdateTimestamp = *at;
  }
  PackWindow();
}

void ConquestEvent::Start() {
  SetTexts();
  const Lang& lang = Lang::Get();
  engine::SetText(_samuraiinfo, lang.samurayinfo());
  engine::SetText(_eventrewards, lang.eventrewards());
  engine::SetText(_savasikazaninfo, lang.savasikazan());
  engine::SetText(_puanlaritoplainfo, lang.puanlaritopla());
  engine::SetText(_samurayfiyat, "<sprite=0>" + std::to_string(kSamurayFiyati));
  engine::SetText(_kaynakyokText, lang.kaynakyokmini());
  GetCheckData();
  // The info box opens by itself once, for a player with at most one battle won. The saved key
  // keeps it shut on later starts.
  if (ConquestKazanilanSavas <= 1 && !SaveFile().Exists("conquestinfo")) {
    infokapatac(1);
    SaveFile().Set("conquestinfo", 1);
  }
  engine::SetText(_titleinapp, lang.Conquesteventpacktitle());
  EventKartNumarasi = _eventkart;
  PayOwedCards();
  inPurchase::getforUi = true;
  StartCoroutine(PriceLater());
}

// Copies of the exclusive card that came with packs bought before the page named the card.
void ConquestEvent::PayOwedCards() {
  kart* card = EventKart();
  // While the card cannot be found the owed count is kept, and a later Start tries again. Granting
  // and clearing share a batch so that the same copies are not paid twice.
  if (BekleyenPaketKarti <= 0 || !card) return;
  SaveFile().Batch([&] {
    card->kartChestlendiXli(BekleyenPaketKarti);
    BekleyenPaketKarti = 0;
    SaveFile().Delete("ConquestPaketKartBekleyen");
  });
}

// The count is tested before each write because, with no pack left, the label carries the hours to
// wait, and a price must not overwrite them.
engine::Routine ConquestEvent::PriceLater() {
  if (adetinapp > 0) engine::SetText(_fiyatinapp, inPurchase::_conquestpackfiyat);
  co_await engine::WaitSeconds(0.5);
  if (adetinapp > 0) engine::SetText(_fiyatinapp, inPurchase::_conquestpackfiyat);
  co_await engine::WaitSeconds(1.0);
  if (adetinapp > 0) engine::SetText(_fiyatinapp, inPurchase::_conquestpackfiyat);
}

void ConquestEvent::Update() {
  engine::SetText(_geriSayim, EventTimers::ConquestKalanZaman);
  // A purchase waiting for the market keeps its button shut.
  if (_btnbuy)
    SetInteractable(_btnbuy.get(),
                    adetinapp > 0 && !inPurchase::PurchasePending(inPurchase::CONQUESTPACK24hour));
}

// The argument is ignored: gaining and losing focus both refresh the page, as hours may have
// passed in the background. A hidden page can skip this because OnEnable does the same work when
// it opens.
void ConquestEvent::OnApplicationFocus(bool) {
  if (!gameObject()->activeInHierarchy()) return;
  PackWindow();
  ShowMedals();
}

// In a stage entry x is the battles to win and y the medals paid. An entry of 3 and 20 writes 3 as
// the goal, and 20 on both the claim button and the strip.
void ConquestEvent::SetTexts() {
  for (std::size_t j = 0; j < kStages; ++j) {
    const engine::Vec2 stage = istenenVeOdul[j];
    Write(Child(_sliderUstuGorsels[j].get(), 0), Plain(stage.y));
    engine::Object* button = Child(_haritaUstuButtons[j].get(), 0);
    Write(Child(button, 1), "<sprite=0>" + Plain(stage.y));
    Write(Child(Child(_haritaUstuButtons[j].get(), 1), 0), Plain(stage.x));
  }
}

// The number of claimed stages, c, splits the map. With c = 2, stages 0 and 1 carry the done mark
// at scale 0.65, stage 2 is current at 0.85 and its button opens once the wins reach its goal, and
// the later ones stay shut at 0.5.
void ConquestEvent::CheckData() {
  const int c = TamamlananConquest;
  const float w = static_cast<float>(ConquestKazanilanSavas);
  for (std::size_t i = 0; i < kStages; ++i) {
    engine::Object* stage = _haritaUstuButtons[i].get();
    if (!stage) continue;
    engine::Object* button = Child(stage, 0);
    const int at = static_cast<int>(i);
    engine::Object* done = Child(Child(stage, 1), 1);
    // A stage not yet claimed is drawn whole again: a new run may have reopened it.
    if (at >= c) {
      if (button) button->SetActive(true);
      if (done) done->SetActive(false);
    }
    float scale = 0.5f;
    if (at == c) {
      scale = 0.85f;
      const bool ready = w >= istenenVeOdul[i].x;
      SetInteractable(button, ready);
      if (engine::Object* glow = Child(button, 0)) glow->SetActive(ready);
    } else if (at > c) {
      SetInteractable(button, false);
      if (engine::Object* glow = Child(button, 0)) glow->SetActive(false);
    } else {
      scale = 0.65f;
      if (done) done->SetActive(true);
      if (button) button->SetActive(false);
    }
    stage->transform().set_localScale({scale, scale, scale});
  }
  // The strip shifts 130 to the left per claimed stage, so c = 3 puts it at -390.
  if (engine::Object* strip = _SliderTransform.get()) {
    if (auto* rect = strip->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = {-130.f * static_cast<float>(c), 10.f};
  }
}

// kim is the claim button and its parent the stage, so the parent's sibling index is the stage
// number. The wins are compared and not spent, so they go on counting toward later goals.
void ConquestEvent::OdulAl(engine::Object* kim) {
  if (!kim || !kim->parent()) return;
  const int s = kim->parent()->GetSiblingIndex();
  if (s < 0 || s >= static_cast<int>(kStages)) return;
  const engine::Vec2 stage = istenenVeOdul[static_cast<std::size_t>(s)];
  if (stage.x > static_cast<float>(ConquestKazanilanSavas)) return;
  ConquestMedal += static_cast<int>(stage.y);
  kim->SetActive(false);
  TamamlananConquest += 1;
  SaveFile().Batch([] {
    SaveFile().Set("ConquestMedal", ConquestMedal);
    SaveFile().Set("TamamlananConquest", TamamlananConquest);
  });
  // Must follow the increase of TamamlananConquest, which makes the next stage the current one.
  CheckData();
  ShowMedals();
  BP::Playit(BP::_eventConquestParticle);
  SoundManager::Sfx(SoundManager::_bass);
}

// With 100 medals and a price of 40, buying crystals leaves 60 medals and adds 30 to Crystal. The
// fields change before the batch because it saves their new totals.
void ConquestEvent::Satinal(Item item) {
  const int price = _itemfiyat[item];
  if (ConquestMedal < price) {
    if (_kaynakyokObj) _kaynakyokObj->SetActive(true);
    return;
  }
  const Goods& g = ShopGoods()[item];
  *g.field += g.amount;
  ConquestMedal -= price;
  int_kacadetkaldi[item] += 1;
  SaveFile().Batch([&] {
    SaveFile().Set(g.key, *g.field);
    SaveFile().Set("ConquestMedal", ConquestMedal);
    SaveFile().Set(g.boughtKey, int_kacadetkaldi[item]);
  });
  // Crystals are the one item that is also reported to inPurchase.
  if (item == Kristal) inPurchase::Crystaltoplandi(g.amount);
  GetCheckData();
  ShowMedals();
  SoundManager::Sfx(SoundManager::_crystal);
  BP::Playit(*g.burst);
}

// Shows what is left: a limit of 5 with 2 bought reads 3. At the limit the button shuts and its
// price gives way to "MAX".
void ConquestEvent::GetCheckData() {
  for (std::size_t i = 0; i < kItems; ++i) {
    engine::SetText(_kacadetkaldi[i], std::to_string(kLimits[i] - int_kacadetkaldi[i]));
    engine::Object* button = _itembtns[i].get();
    // The state follows the count both ways, as a new run zeroes the counts.
    const bool soldOut = int_kacadetkaldi[i] >= kLimits[i];
    SetInteractable(button, !soldOut);
    Write(Child(button, 0), soldOut ? "MAX" : "<sprite=0>" + std::to_string(_itemfiyat[i]));
  }
}

void ConquestEvent::SamurayAl() {
  if (ConquestMedal < kSamurayFiyati || SaveFile().Load("samurayalindi", 0) != 0) {
    if (_kaynakyokObj) _kaynakyokObj->SetActive(true);
    return;
  }
  ConquestMedal -= kSamurayFiyati;
  // The payment and the flag that bars a second purchase are saved together, so that one is not
  // stored without the other.
  SaveFile().Batch([this] {
    SaveFile().Set("ConquestMedal", ConquestMedal);
    if (kart* card = EventKart()) card->kartChestlendi();
    SaveFile().Set("samurayalindi", 1);
  });
  GetCheckData();
  ShowMedals();
  SoundManager::Sfx(SoundManager::_crystal);
  SetInteractable(_samuraybtn.get(), false);
  BP::Playit(BP::_konfeti);
}

void ConquestEvent::PackWindow() {
  const engine::DateTime now = engine::UtcNow();
  // A clock set back counts no hours.
  const double elapsed = std::max(0.0, (now - inapp_lastUpdateTimestamp).TotalHours());
  // Elapsed time is cut to whole hours first. With an interval of 24, 23.9 hours leave h = 1,
  // while 24.0 hours give 0, which refills the packs and starts a new window now.
  const int h = inappUpdateIntervalHours - static_cast<int>(elapsed);
  if (h <= 0) {
    adetinapp = kPacksPerWindow;
    inapp_lastUpdateTimestamp = now;
    SaveFile().Batch([&] {
      SaveFile().Set("ConquestPaketTime", now.ToIso8601());
      SaveFile().Set("ConquestAlimHakki", kPacksPerWindow);
    });
  } else {
    // Within a window the saved count decides, and with nothing saved the full number is offered.
    adetinapp = SaveFile().Load("ConquestAlimHakki", kPacksPerWindow);
  }
  if (adetinapp <= 0)
    engine::SetText(_fiyatinapp,
                    "<sprite=4>" + std::to_string(std::max(h, 0)) + " " + Lang::Get().saatsaat());
  else
    engine::SetText(_fiyatinapp, inPurchase::_conquestpackfiyat);
  SetInteractable(_btnbuy.get(), adetinapp > 0);
  engine::SetText(_adetinapp, std::to_string(adetinapp) + "/" + std::to_string(kPacksPerWindow));
}

// Only starts the purchase. adetinapp is not lowered here; PackWindow reads the count from the
// save.
void ConquestEvent::BuyEventPack() {
  if (adetinapp <= 0 || inPurchase::PurchasePending(inPurchase::CONQUESTPACK24hour)) return;
  inPurchase::BuyConquestPack();
}

void ConquestEvent::ShowMedals() {
  engine::SetText(_elimdekiMedal, std::to_string(ConquestMedal));
}

// A value of 1 opens the info box and any other closes it.
void ConquestEvent::infokapatac(int nedir) {
  if (_infoarea) _infoarea->SetActive(nedir == 1);
}

void ConquestEvent::Openit() {
  if (GM::PageAcildi || CameraHandler::flag || CameraHandler::lokasyonclicktimer <= 0.2f) return;
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void ConquestEvent::OpenitEventten(engine::Object* gameobj) {
  if (gameobj) gameobj->SetActive(false);
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void ConquestEvent::Closeit() {
  SoundManager::Sfx(SoundManager::_close);
  // Openit refuses until this timer has passed 0.2, so the press that closes the page does not
  // open one right away.
  CameraHandler::lokasyonclicktimer = 0;
  StartCoroutine(CloseLater());
}

engine::Routine ConquestEvent::CloseLater() {
  co_await engine::WaitSeconds(0.15);
  gameObject()->SetActive(false);
  GM::PageAcildi = false;
  if (PageReferences* pages = _pageRef.get()) pages->A_PageKapat();
}
