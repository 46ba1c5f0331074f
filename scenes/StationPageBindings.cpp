/*
 * Ties the elements of the station upgrade page and the extra-cash pop-up to the component fields
 * that show them and to their click handlers. The page functions take a PageBinder and name
 * elements by path. When the binder is not building, the components are null but the same Bind
 * calls still run, so one list of paths serves both building and checking. HoldToRepeat adds a
 * BasiliTut to a button, and EklentiUpgPage then points it at its UpgradeUi.
 */
#include "scenes/StationPageBindings.h"

#include <string>

#include "core/BasiliTut.h"
#include "core/PageReferences.h"
#include "core/UpgradeUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleSystem.h"
#include "monetization/ExtraCashSupport.h"
#include "monetization/RewardAdsManager.h"
#include "scenes/StationBankBindings.h"

namespace station_pages {

// The click listener added here just spawns the effect. The purchase itself is a separate OnClick
// that the caller binds on the same button.
BasiliTut* HoldToRepeat(PageBinder& b, std::string_view button, const PageTargets& t) {
  engine::Button* click = b.Part<engine::Button>(button);
  // Asked for before the null return below, so that the button's "Effects" path goes through the
  // binder even when no button comes back.
  engine::Object* effects = b.Element(std::string(button) + "/Effects");
  if (!click) return nullptr;
  auto* hold = click->gameObject()->AddComponent<BasiliTut>();
  hold->_EffectCanvas = effects;
  hold->_extraCash = t.extraCash;
  click->onClick.AddListener([hold] { hold->SpawnEffect(); });
  return hold;
}

void EklentiUpgPage(PageBinder& b, const PageTargets& t) {
  b.Bind("", Field(t.pages, &PageReferences::EklentiUpgPage));
  // Added when building and null otherwise. The click lambdas below use u without testing it, so
  // they must not run for a page that is merely being checked.
  UpgradeUi* u = b.building() ? b.Element("")->AddComponent<UpgradeUi>() : nullptr;
  if (u) u->_pageRef = t.pages;
  b.Bind("", Field(u, &UpgradeUi::_anim));
  b.OnClick("Background", [u] { u->CloseMeBuyukUpg(); });

  // Slot 0 of UpgBuyAreas is the upgrade view; slot 1, bound further down, is the build view. The
  // two have separate titles, icons and close buttons, but both close through CloseMe.
  b.Bind("Upgrade", Field(u, &UpgradeUi::UpgBuyAreas, 0));
  b.Bind("Upgrade/HeadTitle", Field(u, &UpgradeUi::_topheadtitle));
  b.OnClick("Upgrade/CloseButton", [u] { u->CloseMe(); });
  b.Bind("Upgrade/Station/IconFrame/Icon", Field(u, &UpgradeUi::_icon));
  b.Bind("Upgrade/Station/IconFrame/Level/Text", Field(u, &UpgradeUi::_upgsayisi));
  b.Bind("Upgrade/Station/IconFrame/Promoted", Field(u, &UpgradeUi::_promoted));
  b.Bind("Upgrade/Station/Name", Field(u, &UpgradeUi::_title));
  b.Bind("Upgrade/Station/LevelRange", Field(u, &UpgradeUi::seviyearaligi));
  b.Bind("Upgrade/Station/Progress", Field(u, &UpgradeUi::_slider));

  b.Bind("Upgrade/Income/Title", Field(u, &UpgradeUi::_titleupg));
  b.Bind("Upgrade/Income/Subtitle", Field(u, &UpgradeUi::_subtitleupg));
  b.Bind("Upgrade/Income/ValueName", Field(u, &UpgradeUi::_gelirtext));
  b.Bind("Upgrade/Income/Value", Field(u, &UpgradeUi::_gelir));
  b.Bind("Upgrade/Income/LevelButton", Field(u, &UpgradeUi::_btn));
  b.Bind("Upgrade/Income/LevelButton/Text", Field(u, &UpgradeUi::upgtext));
  b.Bind("Upgrade/Income/LevelButton/Price", Field(u, &UpgradeUi::_fiyat));
  b.Bind("Upgrade/Income/LevelButton/Particles", Field(u, &UpgradeUi::_upgparticle));
  b.OnClick("Upgrade/Income/LevelButton", [u] { u->UpgradeMe(); });
  // The flag tells the two hold buttons apart: eklentikazanc goes with UpgradeMe here, eklenticd
  // with UpgradeMeCD on the speed button. A button left without its flag would look the same as
  // any other to BasiliTut.
  if (BasiliTut* hold = HoldToRepeat(b, "Upgrade/Income/LevelButton", t)) {
    hold->_center = u;
    hold->eklentikazanc = true;
  }
  b.Bind("Upgrade/Income/EvolveButton", Field(u, &UpgradeUi::_evolveBtn));
  b.Bind("Upgrade/Income/EvolveButton/Text", Field(u, &UpgradeUi::_evolveittext));
  b.Bind("Upgrade/Income/EvolveButton/Particles", Field(u, &UpgradeUi::_milestoneparticle));
  b.OnClick("Upgrade/Income/EvolveButton", [u] { u->Evolveit(); });

  b.Bind("Upgrade/Speed/Title", Field(u, &UpgradeUi::_titlecd));
  b.Bind("Upgrade/Speed/Subtitle", Field(u, &UpgradeUi::_subtitlecd));
  b.Bind("Upgrade/Speed/ValueName", Field(u, &UpgradeUi::_cdtext));
  b.Bind("Upgrade/Speed/Value", Field(u, &UpgradeUi::_cd));
  b.Bind("Upgrade/Speed/SpeedButton", Field(u, &UpgradeUi::_btnCD));
  b.Bind("Upgrade/Speed/SpeedButton/Text", Field(u, &UpgradeUi::upgtext2));
  b.Bind("Upgrade/Speed/SpeedButton/Price", Field(u, &UpgradeUi::_fiyatCD));
  b.Bind("Upgrade/Speed/SpeedButton/Particles", Field(u, &UpgradeUi::_cdupgparticle));
  b.OnClick("Upgrade/Speed/SpeedButton", [u] { u->UpgradeMeCD(); });
  if (BasiliTut* hold = HoldToRepeat(b, "Upgrade/Speed/SpeedButton", t)) {
    hold->_center = u;
    hold->eklenticd = true;
  }

  b.Bind("Upgrade/Evolved", Field(u, &UpgradeUi::_evolvedinfo));
  b.Bind("Upgrade/Evolved/Title", Field(u, &UpgradeUi::_evolvedtext));
  b.Bind("Upgrade/Evolved/Subtitle", Field(u, &UpgradeUi::_evolvingtext));

  b.Bind("Build", Field(u, &UpgradeUi::UpgBuyAreas, 1));
  b.Bind("Build/HeadTitle", Field(u, &UpgradeUi::_buyheadtitle));
  b.OnClick("Build/CloseButton", [u] { u->CloseMe(); });
  b.Bind("Build/IconFrame/Icon", Field(u, &UpgradeUi::_buyicon));
  b.Bind("Build/Name", Field(u, &UpgradeUi::_buyisim));
  b.Bind("Build/BuildButton", Field(u, &UpgradeUi::_buybtn));
  b.Bind("Build/BuildButton/Text", Field(u, &UpgradeUi::_buildtext));
  b.Bind("Build/BuildButton/Price", Field(u, &UpgradeUi::_buyfiyat));
  b.Bind("Build/BuildButton/Particles", Field(u, &UpgradeUi::_buyparticle));
  b.OnClick("Build/BuildButton", [u] { u->SatinAl(); });

  BankPanel(b);
}

void SpawnTemplates(PageBinder& b) {
  // Counts from 1 to 6 to match the element names. The returned pointers are dropped; the calls
  // serve to ask the binder for these elements as particle systems.
  for (int i = 1; i <= 6; ++i)
    b.Part<engine::ParticleSystem>("UpgEffect/Eff" + std::to_string(i));
}

void ExtraCash(PageBinder& b, const PageTargets& t) {
  engine::Object* root = b.Element("");
  // Unlike UpgradeUi above, this component is looked up and not added, so it has to be on the root
  // before this runs. Without it e stays null, and the rewards assignment at the end is skipped.
  ExtraCashSupport* e = root ? root->GetComponent<ExtraCashSupport>() : nullptr;
  b.Bind("Panel/Title", Field(e, &ExtraCashSupport::_title));
  b.Bind("Panel/Subtitle", Field(e, &ExtraCashSupport::_subtitle));
  b.Bind("Panel/Para", Field(e, &ExtraCashSupport::_para));
  b.Bind("Panel/WatchButton/Text", Field(e, &ExtraCashSupport::_yatirimal));
  b.OnClick("Panel/WatchButton", [e] { e->Reklamizle(); });
  b.OnClick("Panel/CloseButton", [e] { e->Thanks(); });
  if (e) e->_rewardads = t.rewards;
}

}  // namespace station_pages
