/*
 * Drives the quest banner through one chain of steps, with sirakac as the saved index of the
 * current step. Start reads that index and, after a short wait, SetGorev turns the step into a
 * title, a target, a reward icon and a link to the station or desk being counted. GetData then
 * compares the live count with the target and offers the collect button. Collect pays, moves the
 * index on and calls SetGorev again, until the index passes the end of the chain and the banner's
 * object is switched off.
 */
#include "progression/MiniGorevManager.h"

#include <algorithm>
#include <string>

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/OpenPageButton.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "progression/GorevlerUi.h"
#include "progression/MiniGorevList.h"
#include "progression/MissionFormulas.h"

using GM = GameManager;
using L = MiniGorevList;

namespace {

void Show(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

// An index out of range gives null, so a step whose nereyi is -1 finds no child instead of reading
// outside the list.
engine::Object* Child(engine::Object* o, int i) {
  return o && i >= 0 && i < o->childCount() ? o->GetChild(i) : nullptr;
}

}  // namespace

void MiniGorevManager::Crystaltoplandi(int i) {
  GorevlerUi::Crystaltoplandi(i);
}

// Until SetGorev has set ready, GetData returns at once, so a refresh during the start-up wait
// changes nothing.
void MiniGorevManager::Refresh() {
  if (auto* banner = engine::TheWorld().FindObjectOfType<MiniGorevManager>(true)) banner->GetData();
}

void MiniGorevManager::Start() {
  Show(Child(gameObject(), 0), false);
  sirakac = save_reads::Count("MiniGorevSiraKac", 0);
  StartCoroutine(Baslat());
}

engine::Routine MiniGorevManager::Baslat() {
  co_await engine::WaitSeconds(2);
  SetGorev();
  const L* chain = _miniGorev.get();
  // The step is loaded either way, but its visible child stays hidden while GM::GuideDone is
  // false.
  if (chain && sirakac < static_cast<int>(chain->MiniGorevler.size()))
    Show(Child(gameObject(), 0), GM::GuideDone);
  else
    gameObject()->SetActive(false);
}

// Reads the live count on each call and stores nothing, so GetData and Complete agree with the
// game at that moment. A station or desk that was not found counts as 0, and an unknown kind as
// -1.
int MiniGorevManager::suankac() const {
  switch (turunedir) {
    case L::UpgradeYap:
      return _connecteklenti ? _connecteklenti->upgradeSayisi : 0;
    case L::OtoparkKur:
      return GM::ParkYeriSayisi;
    case L::KasiyerGelistir:
      return _connectkasiyer ? _connectkasiyer->upgsayisi : 0;
    case L::CalisanAl:
      return GM::CalisanManagerSayisi;
    default:
      return -1;
  }
}

void MiniGorevManager::SetGorev() {
  const L* chain = _miniGorev.get();
  // An index equal to the size means the chain is finished: with 5 steps, indexes 0 to 4 are
  // quests and 5 switches the banner off.
  if (!chain || sirakac >= static_cast<int>(chain->MiniGorevler.size())) {
    gameObject()->SetActive(false);
    return;
  }
  const L::MiniGorevKur& step = chain->MiniGorevler[static_cast<std::size_t>(sirakac)];
  const int zone = GM::BulunduguBolum;
  const Lang& lang = Lang::Get();
  turunedir = step.turu;
  // Both links are cleared first, so a step whose station or desk is not found cannot go on
  // counting the one from the step before.
  _connecteklenti = nullptr;
  _connectkasiyer = nullptr;
  std::string title;
  switch (step.turu) {
    case L::UpgradeYap: {
      const auto& stations = MusteriHizmetleri::OyundakiTumUrunler;
      if (step.nereyi >= 0 && step.nereyi < static_cast<int>(stations.size()))
        _connecteklenti = stations[static_cast<std::size_t>(step.nereyi)];
      title = lang.GELiSTiR() + " " + (_connecteklenti ? _connecteklenti->_langname : "");
      break;
    }
    case L::OtoparkKur:
      title = lang.parkyerikur();
      break;
    case L::KasiyerGelistir: {
      // The desks are the children of the object that carries the _kasiyer page button, and nereyi
      // is the child index.
      engine::Object* desks = _kasiyer ? _kasiyer->gameObject() : nullptr;
      if (engine::Object* desk = Child(desks, step.nereyi))
        _connectkasiyer = desk->GetComponent<KasiyerCalistir>();
      // Desks are numbered from 1 on screen, so nereyi 0 reads as 1.
      title = lang.upgradekasiyer() + ": " + std::to_string(step.nereyi + 1);
      break;
    }
    case L::CalisanAl:
      title = lang.hiresalesman();
      break;
    default:
      gameObject()->SetActive(false);
      return;
  }
  // The target is worked out once per step from the zone: a parking step with hedef 3 in zone 2
  // asks for 3 + 4 - 2 = 5 places.
  hedefkac = mission_formulas::MiniQuestTarget(step.turu, step.hedef, zone);
  if (_title) _title->text = title;
  engine::Object* icons = _oduliconparent.get();
  Show(Child(icons, 0), step.odul == L::Para);
  Show(Child(icons, 1), step.odul != L::Para);
  // Must come before GetData, which does nothing while ready is false.
  ready = true;
  GetData();
}

void MiniGorevManager::GetData() {
  if (!ready) return;
  const int count = suankac();
  // The count is not capped in the text, so 7 upgrades against a target of 5 read "7/5" and count
  // as done.
  if (_levelkacakac) _levelkacakac->text = std::to_string(count) + "/" + std::to_string(hedefkac);
  if (_slider) {
    _slider->set_maxValue(static_cast<float>(hedefkac));
    _slider->set_value(static_cast<float>(count));
  }
  const bool done = count >= hedefkac;
  Show(_collectbtn.get(), done);
  if (done && _collectanim) _collectanim->Play("Base Layer.Getrewardminigorev");
}

// Indexes the chain without a range check of its own and relies on Collect having made it. It must
// run while sirakac still points at the finished step.
void MiniGorevManager::OdulverGorev() {
  const L* chain = _miniGorev.get();
  const bool crystal =
      chain && chain->MiniGorevler[static_cast<std::size_t>(sirakac)].odul != L::Para;
  if (crystal) {
    GM::Crystal = std::min(GM::Crystal + 3, save_reads::kMostCount);
    engine::SaveFile().Set("CRYSTAL", GM::Crystal);
    Crystaltoplandi(3);
    BuyukParticle::Playit(BuyukParticle::Crystal_Particle);
  } else {
    // Money follows the income at the moment of collecting, not when the step began: 50 a second
    // in zone 2 pays 500 + 200 = 700.
    odulpara = mission_formulas::MiniQuestMoney(GM::toplamsaniyelikkazanc, GM::BulunduguBolum);
    GM::AddMoney(odulpara);
    GM::SavePara();
    BuyukParticle::Playit(BuyukParticle::Para_Particle);
  }
}

void MiniGorevManager::Collect() {
  const L* chain = _miniGorev.get();
  // Completion is tested again here rather than taken from the button's visibility, which dates
  // from the last GetData.
  if (!ready || !chain || sirakac >= static_cast<int>(chain->MiniGorevler.size()) || !Complete())
    return;
  // PermanentsUi::Openit refuses while this timer is at or below 0.2, so zeroing it keeps the same
  // tap from opening that page.
  CameraHandler::lokasyonclicktimer = 0;
  // The reward and the next step are one save: a kill in between neither loses nor repeats it.
  engine::SaveFile().Batch([&] {
    // Paid before the increment, because the reward kind is read through sirakac.
    OdulverGorev();
    ++sirakac;
    engine::SaveFile().Set("MiniGorevSiraKac", sirakac);
  });
  SetGorev();
  SoundManager::Sfx(SoundManager::_coin);
}

// Leads the player to the page where the current step can be done. When the step is already
// complete no page opens, and just the guide arrow is hidden.
void MiniGorevManager::GoToPos() {
  CameraHandler::lokasyonclicktimer = 0;
  if (ready && !Complete()) {
    switch (turunedir) {
      case L::UpgradeYap:
        if (Eklenti* station = _connecteklenti.get()) station->DisardanAciyorum();
        break;
      case L::OtoparkKur:
        if (_otopark) _otopark->Openit();
        break;
      case L::KasiyerGelistir:
      case L::CalisanAl:
        if (_kasiyer) _kasiyer->Openit();
        break;
      default:
        break;
    }
    SoundManager::Sfx(SoundManager::_click);
  }
  Show(_guideArrow.get(), false);
}
