/*
 * Keeps the event's task counters in static fields and runs the page where points are traded for a
 * ladder of rewards. Event_ListOdulKacta is the index of the next step to claim: GetReward and a
 * delivered pack move it on and save it, and Gettext redraws the ladder from it. Buying runs apart
 * from claiming: SatinAlimYap only starts a purchase, and once satinalimyapildi is true, Update or
 * a focus change pays out the goods. Opening the page sets PageAcildi, and closing clears it after
 * a short wait.
 */
#include "events/ChallangeEventManager.h"

#include <string>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/EventTimers.h"
#include "monetization/PendingPacks.h"
#include "monetization/inPurchase.h"

// The order must follow RadarTaskKind, because EkleEventValue uses the kind as the index. The
// entries point at the static fields, so writing through them changes the counters themselves.
std::array<ChallangeEventManager::Counter, 11> ChallangeEventManager::TaskCounters() {
  return {{
      {"Event_UpgradedManager", &Event_UpgradedManager},
      {"Event_HizmetEdileninsan", &Event_HizmetEdileninsan},
      {"Event_ChestAcilimi", &Event_ChestAcilimi},
      {"Event_OyunOynamaSuresi", &Event_OyunOynamaSuresi},
      {"Event_AlanUpgradeEt", &Event_AlanUpgradeEt},
      {"Event_KaziYap", &Event_KaziYap},
      {"Event_Reklamizle", &Event_Reklamizle},
      {"Event_EkipmanGelistir", &Event_EkipmanGelistir},
      {"Event_YeniBolumeGec", &Event_YeniBolumeGec},
      {"Event_GorevTamamla", &Event_GorevTamamla},
      {"Event_OrderYap", &Event_OrderYap},
  }};
}

void ChallangeEventManager::EkleEventValue(int kim, int value) {
  if (!GameManager::RadarEventAktif) return;
  const auto kind = static_cast<RadarTaskKind>(kim);
  // Has to come before the lookup below, which indexes the array without a check of its own.
  if (kim < 0 || kind > RadarTaskKind::Event_OrderYap) return;
  Counter c = TaskCounters()[static_cast<std::size_t>(kim)];
  *c.value += value;
  // Customers served and station upgrades come many a second; the shop's saver keeps them.
  if (kind == RadarTaskKind::Event_HizmetEdileninsan || kind == RadarTaskKind::Event_AlanUpgradeEt)
    return;
  engine::SaveFile().Set(c.key, *c.value);
}

// Clears the values in memory only; the save file is not written.
void ChallangeEventManager::ResetStatics() {
  for (Counter c : TaskCounters())
    *c.value = 0;
  Event_Materyali = 0;
  Event_ListOdulKacta = 0;
  satinalimyapildi = false;
}

// The page.

namespace {

using GM = GameManager;
using BP = BuyukParticle;
using engine::SaveFile;

engine::Button* ButtonOf(const engine::Handle<engine::Object>& o) {
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

// An empty handle or a step with too few children is passed over silently.
void ShowChild(const engine::Handle<engine::Object>& o, int index, bool on) {
  if (o && index < o->childCount()) o->GetChild(index)->SetActive(on);
}

void SetOpacity(const engine::Handle<engine::Object>& o, float alpha) {
  if (!o) return;
  if (auto* image = o->GetComponent<engine::Image>()) image->color.a = alpha;
}

// Saves the new total, not the amount added.
void AddSaved(int& field, int amount, const char* key) {
  field += amount;
  SaveFile().Set(key, field);
}

void AddCrystals(int amount) {
  AddSaved(GM::Crystal, amount, "CRYSTAL");
  // Gets the amount just added, where the save file gets the total.
  inPurchase::Crystaltoplandi(amount);
}

// The paid step gives different goods by route: 300 crystals and a card reward from the bought
// pack, 400 crystals and no card when claimed with points.
constexpr int kPaidCrystals = 300;
constexpr int kPointsCrystals = 400;

}  // namespace

// Hands out the goods only. Taking the points and moving the ladder on is left to GetReward, which
// calls this inside its batch.
void ChallangeEventManager::GrantStep(int i) {
  switch (i) {
    case 0:
      AddSaved(GM::KartChest[0], 2, "KartChest0");
      BP::Playit(BP::Chest1_Particle);
      break;
    case 1:
      AddCrystals(60);
      BP::Playit(BP::Crystal_Particle);
      break;
    case 2:
      if (kart* card = kartlar::Numarali(_OdulKart1)) card->kartChestlendiXli(2);
      BP::Playit(BP::_konfeti);
      break;
    case 3:
      AddSaved(GM::Chest_Golden, 2, "ChestGolden");
      BP::Playit(BP::Ekipman2_Particle);
      break;
    case kPaidStep:
      AddCrystals(kPointsCrystals);
      BP::Playit(BP::Crystal_Particle);
      break;
    case 5:
      AddSaved(GM::KartChest[1], 7, "KartChest1");
      BP::Playit(BP::Chest2_Particle);
      break;
    case 6:
      if (kart* card = kartlar::Numarali(_OdulKart2)) card->kartChestlendiXli(5);
      BP::Playit(BP::_konfeti);
      break;
    case 7:
      AddSaved(GM::KartChest[3], 5, "KartChest3");
      BP::Playit(BP::Chest4_Particle);
      break;
    // GetReward lets through 0 to 8, so only step 8 arrives here.
    default:
      // The last step: three golden card chests (our choice).
      AddSaved(GM::KartChest[3], 3, "KartChest3");
      break;
  }
}

// Redraws the whole ladder from the saved index. With s = 3, steps 0 to 2 get the claimed mark,
// step 3 is highlighted and can be tapped, and steps 4 to 8 are dimmed to 0.55. With s = 9 all are
// marked and none can be tapped.
void ChallangeEventManager::Gettext() {
  const int s = Event_ListOdulKacta;
  engine::SetText(_challangelisttext, Lang::Get().radarodulleri());
  for (int i = 0; i < static_cast<int>(kSteps); ++i) {
    const auto& step = _odullersirayla[static_cast<std::size_t>(i)];
    engine::Button* button = ButtonOf(step);
    // Leaving just the current step's button active is what keeps claims in order.
    if (button) button->interactable = i == s;
    ShowChild(step, 0, i == s);
    if (i < s) ShowChild(step, 5, true);
    if (i > s) ShowChild(step, 5, false);
    SetOpacity(step, i > s ? 0.55f : 1.f);
    // The paid step's label holds the pack's price, written by PriceLater, so no points price is
    // put there.
    if (i != kPaidStep)
      engine::SetText(_fiyatlarsiraylatext[static_cast<std::size_t>(i)],
                      "<sprite=1>" + std::to_string(fiyatlarsirayla[static_cast<std::size_t>(i)]));
  }
  // Past the paid step the label no longer shows a price, whether the step was bought or claimed
  // with points.
  if (s >= kPaidStep + 1)
    engine::SetText(_fiyatlarsiraylatext[kPaidStep], Lang::Get().satinalindi());
}

void ChallangeEventManager::GetReward(int i) {
  if (i < 0 || i >= static_cast<int>(kSteps)) return;
  const int price = fiyatlarsirayla[static_cast<std::size_t>(i)];
  // Having exactly the price is enough. A refusal changes neither the points nor the ladder.
  if (Event_Materyali < price) {
    if (_eksikobj) _eksikobj->SetActive(true);
    SoundManager::Sfx(SoundManager::_click);
    return;
  }
  // The goods, the points spent and the new index belong together, so they are saved in one batch.
  // With 500 points and a price of 300, 200 remain and the ladder moves one step.
  SaveFile().Batch([&] {
    GrantStep(i);
    Event_Materyali -= price;
    SaveFile().Set("ChallangeEventEvent_Materyali", Event_Materyali);
    Event_ListOdulKacta += 1;
    SaveFile().Set("ChallangeEventTamamlanan", Event_ListOdulKacta);
  });
  const auto& step = _odullersirayla[static_cast<std::size_t>(i)];
  if (engine::Button* button = ButtonOf(step)) button->interactable = false;
  ShowChild(step, 5, true);
  SoundManager::Sfx(SoundManager::_crystal);
  Gettext();
}

// Does one of three things: at the paid step it starts the purchase, before it it shows the notice
// that earlier steps come first, and after it nothing. No goods are given here.
void ChallangeEventManager::SatinAlimYap() {
  const int s = Event_ListOdulKacta;
  if (s == kPaidStep) {
    // One purchase at a time, and none while a bought pack waits to be paid.
    if (satinalimyapildi || inPurchase::PurchasePending(inPurchase::RADAREVENTPACK)) return;
    inPurchase::Buy_Radareventpack();
  } else if (s < kPaidStep) {
    engine::SetText(_oncekiodulleralinmali, Lang::Get().merdiven_kaynakyok3());
    if (_oncekiodulleralinmali) {
      if (engine::Object* notice = _oncekiodulleralinmali->gameObject()->parent())
        notice->SetActive(true);
    }
  }
}

// The pack's goods are paid once; the ladder moves only when it stands at the paid step (a
// claim of that step with points may have moved it on meanwhile).
void ChallangeEventManager::EventOdemesiYapildi() {
  // Decided before the index changes, since the marking after the batch needs the same answer.
  const bool moves = Event_ListOdulKacta == kPaidStep;
  SaveFile().Batch([&] {
    if (moves) {
      Event_ListOdulKacta += 1;
      SaveFile().Set("ChallangeEventTamamlanan", Event_ListOdulKacta);
    }
    AddCrystals(kPaidCrystals);
    if (kart* card = kartlar::Numarali(_OdulKart3Parali)) card->kartChestlendiXli(2);
    // This is the flag that sends Update and OnApplicationFocus here; as long as it stays true,
    // each frame would pay again.
    pending_packs::Paid(&satinalimyapildi);
  });
  if (moves) {
    const auto& step = _odullersirayla[kPaidStep];
    if (engine::Button* button = ButtonOf(step)) button->interactable = false;
    ShowChild(step, 5, true);
  }
  SoundManager::Sfx(SoundManager::_crystal);
  BP::Playit(BP::Crystal_Particle);
  Gettext();
}

void ChallangeEventManager::OnEnable() {
  PageReferences::tamsayfa = true;
  // The counters the shop keeps in memory are saved now, not with the whole 30-second tick.
  if (GM::RadarEventAktif && _gm) _gm->ChallangeEventSaver();
}

void ChallangeEventManager::Start() {
  inPurchase::getforUi = true;
  StartCoroutine(PriceLater());
  Gettext();
  engine::SetText(_oncekiodulleralinmali, Lang::Get().merdiven_kaynakyok3());
  engine::SetText(_eksikText, Lang::Get().kaynakyokmini());
}

// The waits add up: the label is written at once, after 0.5 seconds and after 1.5 seconds, so a
// price text that changes in that time still reaches the page.
engine::Routine ChallangeEventManager::PriceLater() {
  for (double wait : {0.0, 0.5, 1.0}) {
    if (wait > 0) co_await engine::WaitSeconds(wait);
    // Checked on every round, because the step may be claimed during a wait and its label must not
    // go back to a price.
    if (Event_ListOdulKacta <= kPaidStep)
      engine::SetText(_fiyatlarsiraylatext[kPaidStep], inPurchase::_radareventfiyat);
  }
}

void ChallangeEventManager::Update() {
  engine::SetText(_elimdekimateryel, std::to_string(Event_Materyali));
  engine::SetText(_kalanzaman, EventTimers::RadarKalanZaman);
  // The sandbox market takes no focus from the game: a pack delivered while the page is open
  // (or before, in this run or an earlier one) is paid on the page's next frame.
  if (satinalimyapildi) EventOdemesiYapildi();
  // Worked out anew each frame, so it follows purchases and claims without being told. Before the
  // paid step the button stays active, which lets SatinAlimYap show its notice.
  if (engine::Button* buy = ButtonOf(satinalbtn))
    buy->interactable = Event_ListOdulKacta < kPaidStep + 1 && !satinalimyapildi &&
                        !inPurchase::PurchasePending(inPurchase::RADAREVENTPACK);
}

// Runs on gaining and on losing focus alike. An inactive page pays nothing here and leaves it to
// Update once it is open.
void ChallangeEventManager::OnApplicationFocus(bool) {
  if (gameObject()->activeInHierarchy() && satinalimyapildi) EventOdemesiYapildi();
}

void ChallangeEventManager::Openit() {
  // Closeit sets lokasyonclicktimer to 0, so after closing the page can't be opened again until
  // the timer is above 0.2.
  if (GM::PageAcildi || CameraHandler::flag || CameraHandler::lokasyonclicktimer <= 0.2f) return;
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

// Opens without the checks of Openit and first hides the object passed in, if there is one.
void ChallangeEventManager::OpenitEventten(engine::Object* gameobj) {
  if (gameobj) gameobj->SetActive(false);
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  SoundManager::Sfx(SoundManager::_click);
}

void ChallangeEventManager::Closeit() {
  SoundManager::Sfx(SoundManager::_close);
  CameraHandler::lokasyonclicktimer = 0;
  StartCoroutine(CloseLater());
}

// PageAcildi stays true during the wait, so Openit refuses until the page is really gone.
engine::Routine ChallangeEventManager::CloseLater() {
  co_await engine::WaitSeconds(0.15);
  gameObject()->SetActive(false);
  GM::PageAcildi = false;
  if (PageReferences* pages = _pageRef.get()) pages->A_PageKapat();
}
