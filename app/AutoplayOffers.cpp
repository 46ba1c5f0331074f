#include "app/AutoplayOffers.h"

#include "core/CalisanlarKasiyerlerUi.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/KasiyerUpgradeUi.h"
#include "core/MusteriHizmetleri.h"
#include "core/OpenPageButton.h"
#include "core/ParkveOtoparkUi.h"

namespace autoplay {
namespace {

using Source = void (*)(engine::World&, std::vector<Offer>&);

// The world object whose tap opens `page`, or nullptr.
engine::Object* OpenerOf(engine::World& world, const engine::Object& page) {
  for (OpenPageButton* b : world.FindObjectsOfType<OpenPageButton>())
    if (b->_page.get() == &page) return b->gameObject();
  return nullptr;
}

// The station page, opened by a tap on the station: a build button before the build, then the
// level button (the evolve button in its place at a milestone) and the speed button.
void StationOffers(engine::World&, std::vector<Offer>& out) {
  const std::string page = "EklentiUpgPage";
  const bool noneBuilt =
      MusteriHizmetleri::Urunler.empty() && MusteriHizmetleri::KiralikAraclar.empty();
  for (const engine::Handle<Eklenti>& handle : MusteriHizmetleri::OyundakiTumUrunler) {
    Eklenti* s = handle.get();
    if (!s || !s->gameObject()->activeInHierarchy()) continue;
    const std::string name = "station " + std::to_string(s->gameObject()->GetSiblingIndex());
    if (!s->Kurulu) {
      out.push_back({name + " build",
                     s->SatinAlmaFiyati,
                     {s->gameObject(), page + "/Build/CloseButton"},
                     page + "/Build/BuildButton",
                     true,
                     noneBuilt});
      continue;
    }
    const PageDoor door{s->gameObject(), page + "/Upgrade/CloseButton"};
    const std::string level = std::to_string(s->upgradeSayisi);
    // The page shows the evolve button in place of the level button once the level reaches the
    // next milestone (its level range reads "Lv.25/25").
    if (s->upgradeSayisi == s->SiradakiMileStone)
      out.push_back(
          {name + " evolve " + level, 0, door, page + "/Upgrade/Income/EvolveButton", false});
    else
      out.push_back({name + " level " + level, s->Fiyat(), door,
                     page + "/Upgrade/Income/LevelButton", true, false, true});
    out.push_back({name + " speed " + std::to_string(s->CooldownUpgradeSayisi), s->FiyatCooldown(),
                   door, page + "/Upgrade/Speed/SpeedButton"});
  }
}

// The parking and bus page, opened by a tap on the car park.
void ParkingOffers(engine::World& world, std::vector<Offer>& out) {
  ParkveOtoparkUi* page = world.FindObjectOfType<ParkveOtoparkUi>(true);
  engine::Object* opener = page ? OpenerOf(world, *page->gameObject()) : nullptr;
  if (!opener) return;
  const PageDoor door{opener, "ParkveOtopark/Panel/CloseButton"};
  out.push_back({"parking place " + std::to_string(GameManager::ParkYeriSayisi),
                 page->otoparkfiyat(), door, "ParkveOtopark/Panel/Park/Button"});
  out.push_back({"bus upgrade " + std::to_string(page->upgOtobus), page->otobusfiyat(), door,
                 "ParkveOtopark/Panel/Otobus/Button"});
}

// The staff page, opened by a tap on the cash desks: an employee, a cash desk, and the training
// of each open desk in its row of the desk list.
void StaffOffers(engine::World& world, std::vector<Offer>& out) {
  CalisanlarKasiyerlerUi* page = world.FindObjectOfType<CalisanlarKasiyerlerUi>(true);
  engine::Object* opener = page ? OpenerOf(world, *page->gameObject()) : nullptr;
  if (!opener) return;
  const std::string panel = "CalisanlarKasiyerler/Panel";
  const PageDoor door{opener, panel + "/CloseButton"};
  out.push_back({"employee " + std::to_string(GameManager::CalisanManagerSayisi),
                 page->calisanfiyat(), door, panel + "/Employee/HireButton"});
  out.push_back({"cash desk " + std::to_string(GameManager::KasaSayisi), page->kasiyerfiyat(), door,
                 panel + "/Cashier/HireButton"});
  // A row is shown for each open desk, and knows its desk once the page has shown it.
  for (KasiyerUpgradeUi* row : world.FindObjectsOfType<KasiyerUpgradeUi>(true)) {
    const KasiyerCalistir* desk = row->_bagliKasiyer.get();
    if (!row->started || !desk || !row->gameObject()->activeSelf()) continue;
    const std::string number = std::to_string(row->gameObject()->GetSiblingIndex());
    out.push_back({"cash desk " + number + " level " + std::to_string(desk->upgsayisi),
                   row->fiyat(), door, panel + "/Desks/Content/Desk" + number + "/UpgradeButton"});
  }
}

// Every page the player buys on; a new page is one more function here.
constexpr Source kSources[] = {StationOffers, ParkingOffers, StaffOffers};

}  // namespace

std::vector<Offer> CurrentOffers(engine::World& world) {
  std::vector<Offer> offers;
  for (Source source : kSources)
    source(world, offers);
  return offers;
}

}  // namespace autoplay
