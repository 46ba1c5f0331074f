/*
 * Fills and drives one row of the mission board. DataVer stores the mission's kind, target and
 * reward and links the station or cash desk it names; suankiupgsayisi then reads the live count
 * from wherever that kind keeps it. Update, GetMyDataToCheckDone and Collect all compare that
 * count with the target, so none of them holds a progress value of its own. Collect pays the
 * reward and reports to the board, which lays out its list again by calling DataVer on the rows.
 * Goit opens the place where the count can be raised and hides the board.
 */
#include "progression/GorevTekli.h"

#include <string>

#include "collection/kartlar.h"
#include "core/BuyukParticle.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/OpenPageButton.h"
#include "core/PageReferences.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/ChallangeEventManager.h"
#include "progression/GorevlerUi.h"

using GM = GameManager;
using G = GorevlerUi;

namespace {

// Reads the counter from the save on each call, with 0 as the fallback. Update reaches this every
// frame for the kinds that have no counter in memory.
int Saved(const char* key) {
  return save_reads::Count(key, 0);
}

}  // namespace

// The kind number doubles as the child index, so the icon children must stand in the order of
// TuruNedir. A kind with no matching child hides them all.
void GorevTekli::iconAyarla(int kac) {
  engine::Object* icons = _icon.get();
  if (!icons) return;
  for (int i = 0; i < icons->childCount(); ++i)
    icons->GetChild(i)->SetActive(i == kac);
}

// Runs again on the same row whenever the board lays out its list, so it must replace everything
// the earlier mission left behind.
void GorevTekli::DataVer(int gorevsira, int upgradekaclazim, int departmannum, double kazanc) {
  iconAyarla(gorevsira);
  // An index out of range sets no link below. Without this reset the row would then go on counting
  // the station or desk of its earlier mission instead of 0.
  connectEklenti = nullptr;
  connectKasiyer = nullptr;
  std::string title;
  switch (gorevsira) {
    case G::SatisYap:
      title = Lang::Ozel_GorevTitleGirSatis(upgradekaclazim);
      break;
    case G::UpgradeYap: {
      const auto& stations = MusteriHizmetleri::OyundakiTumUrunler;
      // The table's -1 for "not needed" fails this test too; the title then gets an empty station
      // name.
      if (departmannum >= 0 && departmannum < static_cast<int>(stations.size()))
        connectEklenti = stations[static_cast<std::size_t>(departmannum)];
      const Eklenti* station = connectEklenti.get();
      title = Lang::Ozel_GorevTitleGirUpgrade(upgradekaclazim, station ? station->_langname : "");
      break;
    }
    case G::OtoparkKur:
      title = Lang::Ozel_GorevTitleGirOtopark(upgradekaclazim);
      break;
    case G::KristalTopla:
      title = Lang::Ozel_GorevTitleGirKristal(upgradekaclazim);
      break;
    case G::TeklifTamamla:
      title = Lang::Ozel_GorevTitleGirOrder(upgradekaclazim);
      break;
    case G::KasiyerGelistir:
      if (departmannum >= 0 && departmannum < static_cast<int>(GM::kasiyerler.size()))
        connectKasiyer = GM::kasiyerler[static_cast<std::size_t>(departmannum)];
      // Desks are indexed from 0 but named from 1: a departmannum of 0 is shown as desk 1.
      title = Lang::Ozel_GorevTitleGirKasiyer(upgradekaclazim, departmannum + 1);
      break;
    case G::CalisanAl:
      title = Lang::Ozel_GorevTitleGirCalisan(upgradekaclazim);
      break;
    case G::PromosyonYap:
      title = Lang::Ozel_GorevTitleGirPromosyon(upgradekaclazim);
      break;
    case G::KutuAc:
      title = Lang::Ozel_GorevTitleGirKutuAcilim(upgradekaclazim);
      break;
    case G::KaziYap:
      title = Lang::Ozel_GorevTitleGirKazi(upgradekaclazim);
      break;
    case G::OperasyonGit:
      title = Lang::Ozel_GorevTitleGirOperasyon(upgradekaclazim);
      break;
    default:
      break;
  }
  gorevsirasi = gorevsira;
  maksimumupgsayisi = upgradekaclazim;
  odulpara = kazanc;
  if (_title) _title->text = title;
  if (_topla) _topla->text = Lang::Get().topla();
  if (_gotext) _gotext->text = Lang::Get().git();
  // Must come after the kind and the links are stored, since suankiupgsayisi switches on
  // gorevsirasi and follows those links.
  const int count = suankiupgsayisi();
  if (_slider) {
    _slider->set_maxValue(static_cast<float>(upgradekaclazim));
    _slider->set_value(static_cast<float>(count));
  }
  if (_kactakac) _kactakac->text = std::to_string(count) + "/" + std::to_string(upgradekaclazim);
}

// A missing station or desk and an unknown kind count as 0, so a mission with a positive target
// stays incomplete instead of paying out.
int GorevTekli::suankiupgsayisi() const {
  switch (gorevsirasi) {
    case G::SatisYap:
      return GM::YapilanToplamSatis;
    case G::UpgradeYap:
      return connectEklenti ? connectEklenti->upgradeSayisi : 0;
    case G::OtoparkKur:
      return GM::ParkYeriSayisi;
    case G::KristalTopla:
      return Saved("ToplananKristalSayisi");
    case G::TeklifTamamla:
      return GM::ToplamOrderSayisi;
    case G::KasiyerGelistir:
      return connectKasiyer ? connectKasiyer->upgsayisi : 0;
    case G::CalisanAl:
      return GM::CalisanManagerSayisi;
    case G::PromosyonYap:
      return Saved("YapilanPromosyonSayisi");
    case G::KutuAc:
      return Saved("AcilmisToplamKutu");
    case G::KaziYap:
      return Saved("ToplamYapilanKazi");
    case G::OperasyonGit:
      return Saved("ToplamOperasyonGidis");
    default:
      return 0;
  }
}

// GorevDiz only switches surplus rows off and leaves their old mission data in place; the active
// test keeps such a row from lighting the badge.
bool GorevTekli::GetMyDataToCheckDone() const {
  return gameObject()->activeSelf() && suankiupgsayisi() >= maksimumupgsayisi;
}

// Sales, crystal and box missions fall to the default and have no shortcut. A promotion needs two
// entries in Urunler, and digs and operations need an active card. Goit does not repeat these
// conditions; it relies on Update hiding the button.
bool GorevTekli::GoAllowed() const {
  switch (gorevsirasi) {
    case G::UpgradeYap:
    case G::OtoparkKur:
    case G::TeklifTamamla:
    case G::KasiyerGelistir:
    case G::CalisanAl:
      return true;
    case G::PromosyonYap:
      return MusteriHizmetleri::Urunler.size() >= 2;
    case G::KaziYap:
    case G::OperasyonGit:
      return !kartlar::AktifKartlar.empty();
    default:
      return false;
  }
}

void GorevTekli::OnEnable() {
  // Set once at least one mission has been collected and not cleared in this class. It is looked
  // at only on enabling, so the very first collection takes effect when a row is next enabled.
  if (GorevlerUi* board = _gorevlerUi.get(); board && board->odulupgkacta > 0) readygo = true;
}

void GorevTekli::Update() {
  const int count = suankiupgsayisi();
  const bool done = count >= maksimumupgsayisi;
  if (_btn) _btn->interactable = done;
  // The two buttons exclude each other: at 3/5 only the shortcut can show, at 5/5 only the collect
  // button can be pressed.
  if (_gobtn) _gobtn->SetActive(!done && readygo && GoAllowed());
  if (_slider) _slider->set_value(static_cast<float>(count));
  if (_kactakac) _kactakac->text = std::to_string(count) + "/" + std::to_string(maksimumupgsayisi);
}

void GorevTekli::Goit() {
  GorevlerUi* board = _gorevlerUi.get();
  PageReferences* pages = board ? board->_pageRef.get() : nullptr;
  switch (gorevsirasi) {
    case G::UpgradeYap:
      if (Eklenti* station = connectEklenti.get()) station->DisardanAciyorum();
      if (pages) pages->GoMainCulling();
      break;
    case G::OtoparkKur:
      if (board && board->_parkalaniclick) board->_parkalaniclick->Openit();
      if (pages) pages->GoMainCulling();
      break;
    case G::TeklifTamamla:
      // The order board opens as from its own button, which asks the page flag the board holds.
      GM::PageAcildi = false;
      if (pages) pages->PageAc_Orders();
      break;
    case G::KasiyerGelistir:
    case G::CalisanAl:
      if (board && board->_calisanKasiyeralanclick) board->_calisanKasiyeralanclick->Openit();
      break;
    case G::PromosyonYap:
      if (pages && pages->PromotionArea) pages->PromotionArea->SetActive(true);
      break;
    case G::KaziYap:
    case G::OperasyonGit:
      GM::PageAcildi = true;
      if (pages) pages->PageAc_OperationsDisardan();
      break;
    default:
      return;
  }
  // The board is hidden directly, not through CloseMe, so the page flag keeps the value that the
  // branch above or the page it opened gave it.
  if (board) board->gameObject()->SetActive(false);
}

void GorevTekli::Collect() {
  // Counts afresh rather than trusting the button, whose state dates from the last Update.
  if (suankiupgsayisi() < maksimumupgsayisi) return;
  // The newly listed mission fills this row, which moves to the bottom.
  engine::Object* row = gameObject();
  // Must precede BirGorevTamamlandi, because GorevDiz deals missions out in sibling order. With
  // the list 3, 5, 6, 8, 9 and mission 3 collected, the other rows move up and keep 5, 6 and 8,
  // and this row receives 9.
  if (engine::Object* parent = row->parent()) row->SetSiblingIndex(parent->childCount() - 1);
  // The reward, the collected count and the shorter list are one save.
  engine::SaveFile().Batch([&] {
    // The payment comes before the board is told: relisting calls DataVer, which overwrites
    // odulpara with the next mission's reward.
    GM::AddMoney(odulpara);
    GM::SavePara();
    if (GorevlerUi* board = _gorevlerUi.get()) board->BirGorevTamamlandi(mynum);
  });
  BuyukParticle::Playit(BuyukParticle::Para_Particle);
  SoundManager::Sfx(SoundManager::_bell);
  ChallangeEventManager::EkleEventValue(9, 1);
  if (_anim) _anim->Play("Base Layer.yenigeldimgorev");
}
