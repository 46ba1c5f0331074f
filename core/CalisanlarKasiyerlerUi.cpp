/*
 * Sells employees and cash desks for money and keeps the page's prices, counts and buttons in step
 * with the game state. Opening the page writes the texts and shows the rows; a timed refresh then
 * updates the buttons and the sold-out labels. A purchase checks again, pays, raises the count,
 * saves, and only then redraws and has the dispatcher open the new slot or desk, because those
 * steps read the new count.
 */
#include "core/CalisanlarKasiyerlerUi.h"

#include <string>

#include "core/CalisanManager.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/MiniGorevManager.h"

namespace sf = staff_formulas;
using GM = GameManager;

namespace {

constexpr float kRefreshSeconds = 0.1f;
constexpr double kCloseDelay = 0.1;
// The list grows by one row's height for each open desk.
constexpr float kRowHeight = 260;

}  // namespace

double CalisanlarKasiyerlerUi::calisanfiyat() const {
  return sf::EmployeePrice(GM::CalisanManagerSayisi);
}

double CalisanlarKasiyerlerUi::kasiyerfiyat() const {
  return sf::DeskPrice(kasiyerFiyatayar, GM::KasaSayisi, GM::BulunduguBolum);
}

// Gives 0 until the dispatcher has published its slot parent, which makes CanHire refuse.
int CalisanlarKasiyerlerUi::CalisanSlotlari() {
  const engine::Object* slots = CalisanManager::CalisanlarStatic.get();
  return slots ? slots->childCount() : 0;
}

bool CalisanlarKasiyerlerUi::CanHire() const {
  return GM::Para >= calisanfiyat() && GM::CalisanManagerSayisi < CalisanSlotlari();
}

bool CalisanlarKasiyerlerUi::CanOpenDesk() const {
  return GM::Para >= kasiyerfiyat() && GM::KasaSayisi < sf::kMostDesks;
}

void CalisanlarKasiyerlerUi::OnEnable() {
  PageReferences::tamsayfa = true;
  const Lang& lang = Lang::Get();
  engine::SetText(_headtitle, lang.calisan_headtitle());
  engine::SetText(_headsubtitle, lang.calisan_headsubitlte());
  engine::SetText(_isealcalisantitle, lang._isealcalisantitle());
  engine::SetText(_isealcalisansubtitle, lang._isealcalisansubtitle());
  engine::SetText(_isealcalisanupgradetext, lang._isealcalisanupgradetext());
  engine::SetText(_isealkasiyertitle, lang._isealkasiyertitle());
  engine::SetText(_isealkasiyersubtitle, lang._isealkasiyersubtitle());
  engine::SetText(_isealkasiyerupgradetext, lang._isealkasiyerupgradetext());
  GetText();
  KasaContent();
  SoundManager::Sfx(SoundManager::_click);
}

void CalisanlarKasiyerlerUi::GetText() {
  engine::SetText(_isealkasiyerfiyat, MoneyText(kasiyerfiyat()));
  engine::SetText(_isealcalisanfiyat, MoneyText(calisanfiyat()));
  engine::SetText(_calisankac, std::to_string(GM::CalisanManagerSayisi));
  engine::SetText(_kasiyerkac, std::to_string(GM::KasaSayisi));
  // Three open desks give a height of 780.
  if (_contentKasiyerler)
    _contentKasiyerler->sizeDelta = {0, kRowHeight * static_cast<float>(GM::KasaSayisi)};
}

void CalisanlarKasiyerlerUi::KasaContent() {
  engine::Object* list = _contentKasiyerler ? _contentKasiyerler->gameObject() : nullptr;
  if (!list) return;
  for (int i = 0; i < list->childCount(); ++i)
    list->GetChild(i)->SetActive(i < GM::KasaSayisi);
}

// Money can change while the page is open, so the buttons are checked again about ten times a
// second.
void CalisanlarKasiyerlerUi::Update() {
  timer += engine::Time::deltaTime();
  if (timer <= kRefreshSeconds) return;
  Refresh();
  timer = 0;
}

void CalisanlarKasiyerlerUi::Refresh() {
  if (_calisanbtn) _calisanbtn->interactable = CanHire();
  // GetText writes a plain price, so the sold-out label has to be put over it on each refresh.
  if (GM::CalisanManagerSayisi >= CalisanSlotlari()) engine::SetText(_isealcalisanfiyat, "MAX");
  if (_kasiyerbtn) _kasiyerbtn->interactable = CanOpenDesk();
  if (GM::KasaSayisi >= sf::kMostDesks) engine::SetText(_isealkasiyerfiyat, "MAX");
}

void CalisanlarKasiyerlerUi::CalisaniseAl() {
  // The button's state can be a refresh old, so the money and the free slots are tested again
  // here.
  if (!CanHire()) return;
  // The price depends on the number already hired, so it is charged before the count rises; the
  // other way round would charge the following employee's price.
  GM::Para -= calisanfiyat();
  ++GM::CalisanManagerSayisi;
  // The hire is saved with the money it cost.
  engine::SaveFile().Batch([] {
    engine::SaveFile().Set("CalisanManagerSayisi", GM::CalisanManagerSayisi);
    GM::SavePara();
  });
  GetText();
  // Shows the new slot and marks its employee as hired.
  CalisanManager::OpenCalisan();
  SoundManager::Sfx(SoundManager::_upgrade);
}

void CalisanlarKasiyerlerUi::KasiyeriseAl() {
  if (!CanOpenDesk()) return;
  // Charged before the count rises, for the same reason as an employee.
  GM::Para -= kasiyerfiyat();
  ++GM::KasaSayisi;
  // The desk is saved with the money it cost.
  engine::SaveFile().Batch([] {
    engine::SaveFile().Set("KasaSayisi", GM::KasaSayisi);
    GM::SavePara();
  });
  GetText();
  CalisanManager::OpenKasiyer();
  // GetText has already made the list taller; this shows the new desk's row in that space.
  KasaContent();
  SoundManager::Sfx(SoundManager::_upgrade);
}

void CalisanlarKasiyerlerUi::CloseMe() {
  MiniGorevManager::Refresh();
  CameraHandler::lokasyonclicktimer = 0;
  SoundManager::Sfx(SoundManager::_close);
  StartCoroutine(Kapaniyor());
}

engine::Routine CalisanlarKasiyerlerUi::Kapaniyor() {
  co_await engine::WaitSeconds(kCloseDelay);
  if (_pageRef) _pageRef->A_PageKapat();
  // CameraHandler holds back pinches while either flag is set and drags while PageAcildi is, so
  // clearing both returns the camera to the player.
  CameraHandler::BolgeTiklandi = false;
  GM::PageAcildi = false;
  gameObject()->SetActive(false);
}
