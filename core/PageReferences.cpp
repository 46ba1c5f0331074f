/*
 * Opens and closes the game's pages and keeps canvases, camera culling and camera angles in step
 * with them. GameManager::PageAcildi is the shared flag: page openers set it, most of them hold
 * back while it is set, and A_PageKapat clears it. CanvasCheck polls the flag from Update and
 * swaps the general canvas with the bottom one. OperasyonBolgesindeyim marks the stay in the
 * operation area, which has its own culling mask and angles that the polling must leave alone.
 */
#include "core/PageReferences.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/SoundManager.h"
#include "progression/GorevlerUi.h"

namespace {

constexpr engine::Vec3 kShopAngles{47, 35, 0};
constexpr engine::Vec3 kOperationAngles{37, 28, 0};

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Enable(const engine::Handle<engine::Canvas>& c, bool enabled) {
  if (c) c->set_enabled(enabled);
}

bool ProductExists() {
  return !MusteriHizmetleri::Urunler.empty();
}

void Click() {
  if (SoundManager::instance) SoundManager::instance->CashSound({SoundManager::_click});
}

void CloseSound() {
  SoundManager::Sfx(SoundManager::_close);
}

}  // namespace

void PageReferences::Start() {
  tamsayfa = false;
  StartCoroutine(DetachChildren());
  const Lang& lang = Lang::Get();
  if (_kaynaksubtitle) _kaynaksubtitle->text = lang.kaynakyoktitle();
  if (_kaynakbtnustu) _kaynakbtnustu->text = lang.kaynakyokbtn();
  if (_guncellemelazimtext[0]) _guncellemelazimtext[0]->text = lang.guncellemetitle();
  if (_guncellemelazimtext[1]) _guncellemelazimtext[1]->text = lang.guncellemesubtitle();
  OperasyonBolgesindeyim = false;
  OperasyonBolgesindeSavastayim = false;
}

engine::Routine PageReferences::DetachChildren() {
  co_await engine::WaitSeconds(2);
  // Goes from the highest index down because detaching a child moves the later ones forward:
  // taking 0 first would turn child 1 into child 0, and the next step would then pick the former
  // child 2.
  for (int i : {2, 1, 0}) {
    if (i < gameObject()->childCount()) gameObject()->GetChild(i)->SetParent(nullptr);
  }
}

void PageReferences::Update() {
  timer += engine::Time::deltaTime();
  // CanvasCheck sets the timer back to 0, so the canvases follow a page change with a delay of
  // about a tenth of a second.
  if (timer > 0.1f) CanvasCheck();
}

void PageReferences::CanvasCheck() {
  if (GameManager::PageAcildi || CameraHandler::BolgeTiklandi) {
    if (_genelcanvas && !_genelcanvas->enabled()) {
      _genelcanvas->set_enabled(true);
      // Done just on the switch from disabled to enabled. tamsayfa is set by a full-screen page,
      // as in OrderUi::OnEnable, and the operation area keeps its own mask.
      if (tamsayfa && !OperasyonBolgesindeyim) SetCulling(_TamSayfaCulling);
    }
    Enable(_bottomcanvas, false);
  } else {
    // The enabled test makes this a one-time step on the return to the main view; without it the
    // animation would start again at each check.
    if (_bottomcanvas && !_bottomcanvas->enabled() && !OperasyonBolgesindeyim) {
      if (_bottomanim) _bottomanim->Play("Base Layer.bottomcanvasgroup");
      _bottomcanvas->set_enabled(true);
      GorevlerUi::RefreshShine();
      tamsayfa = false;
      SetCulling(_MainCulling);
    }
    Enable(_genelcanvas, false);
  }
  timer = 0;
}

void PageReferences::SetCulling(std::uint32_t mask) {
  if (_MainCamera) _MainCamera->cullingMask = mask;
}

void PageReferences::SetCameraAngles(engine::Vec3 euler) {
  if (_MainCamera) _MainCamera->transform().set_localEulerAngles(euler);
}

void PageReferences::A_PageKapat() {
  CloseSound();
  CameraHandler::lokasyonclicktimer = 0;
  // The flag does not record which page is open, so the listed pages are hidden whether they were
  // shown or not.
  for (auto* page :
       {&Menu, &Gecis, &ChestArea, &Kiyafet, &PromotionArea, &Orders, &Karts, &EklentiUpgPage})
    Show(*page, false);
  Show(TopOtherbtns, true);
  for (auto* page : {&Operations, &OfisAlan, &OperationsOBJ, &BonusesPage})
    Show(*page, false);
  SetCulling(_MainCulling);
  Enable(_topMiniBtnsCanvasExtra, true);
  // With the flag down, the next CanvasCheck can bring back the bottom canvas.
  GameManager::PageAcildi = false;
}

void PageReferences::KaynakAc() {
  // Remembers that the notice was opened over another page. KaynakKapat then leaves PageAcildi
  // set, because that page is still open; without a page below, it clears the flag.
  if (GameManager::PageAcildi) kaynakpage = true;
  Show(KaynakYok, true);
  Click();
}

void PageReferences::KaynakKapat() {
  Show(KaynakYok, false);
  if (!kaynakpage) GameManager::PageAcildi = false;
  kaynakpage = false;
  CloseSound();
}

void PageReferences::PageAc_Kiyafet() {
  if (GameManager::PageAcildi || !ProductExists()) return;
  Show(Kiyafet, true);
  GameManager::PageAcildi = true;
  Show(_ekipmaninfo, false);
  Click();
}

void PageReferences::PageAc_ChestArea() {
  if (GameManager::PageAcildi || !ProductExists()) return;
  Show(ChestArea, true);
  GameManager::PageAcildi = true;
  Click();
}

void PageReferences::PageAc_Orders() {
  if (GameManager::PageAcildi || !ProductExists()) return;
  Show(Orders, true);
  GameManager::PageAcildi = true;
  Click();
}

void PageReferences::PageAc_Karts() {
  if (GameManager::PageAcildi || !ProductExists()) return;
  Show(Karts, true);
  GameManager::PageAcildi = true;
  Show(_kartinfo, false);
  Click();
}

void PageReferences::PageAc_Operations() {
  if (GameManager::PageAcildi || !ProductExists()) return;
  EnterOperationArea();
  Click();
}

// Unlike PageAc_Operations this does not test PageAcildi, so the area can also be entered while a
// page is open.
void PageReferences::PageAc_OperationsDisardan() {
  if (!ProductExists()) return;
  EnterOperationArea();
  Click();
}

void PageReferences::EnterOperationArea() {
  // This flag stops CanvasCheck from putting the full-page mask over the operation mask and from
  // enabling the bottom canvas.
  OperasyonBolgesindeyim = true;
  if (_MainCameraHandler) _MainCameraHandler->GoOperationPos();
  SetCulling(_OperasyonCulling);
  SetCameraAngles(kOperationAngles);
  Enable(_topMiniBtnsCanvasExtra, false);
  Show(Operations, true);
  GameManager::PageAcildi = true;
}

void PageReferences::PageAc_Gecis() {
  if (!ProductExists() || !GameManager::GuideDone) return;
  // In this case an information panel is shown and PageAcildi is not touched, so the page state
  // stays as it was.
  if (GameManager::BulunduguBolum == 14) {
    Show(Guncellemeinfo, true);
  } else {
    if (!GameManager::PageAcildi) Show(Gecis, true);
    GameManager::PageAcildi = true;
  }
  Click();
}

void PageReferences::PageAc_Menu() {
  // With a page already open nothing new is shown, but the click still sounds; PageAc_Orders and
  // its like return silently instead.
  if (!GameManager::PageAcildi) Show(Menu, true);
  GameManager::PageAcildi = true;
  Click();
}

void PageReferences::PageAc_Events() {
  if (!GameManager::PageAcildi) Show(EventsPage, true);
  GameManager::PageAcildi = true;
  Click();
}

void PageReferences::PageAc_Promo() {
  if (!GameManager::PageAcildi) Show(PromotionArea, true);
  GameManager::PageAcildi = true;
  Click();
}

void PageReferences::PageAc_Purchase() {
  if (!GameManager::GuideDone) return;
  if (!GameManager::PageAcildi) Show(Shop, true);
  GameManager::PageAcildi = true;
  Show(KaynakYok, false);
  Click();
}

// Opens the shop even over an open page or from the operation area. That is why it also restores
// the main mask, angles and camera position and clears both area flags.
void PageReferences::PageAc_PurchaseKaynak() {
  Show(Shop, true);
  GameManager::PageAcildi = true;
  Show(KaynakYok, false);
  SetCulling(_MainCulling);
  SetCameraAngles(kShopAngles);
  if (_MainCameraHandler) _MainCameraHandler->MainAreaReturn();
  OperasyonBolgesindeyim = false;
  OperasyonBolgesindeSavastayim = false;
  Click();
}

// Restores the camera and the area flags but neither the culling mask nor PageAcildi;
// OperasyonBolgesindenCik adds A_PageKapat for those.
void PageReferences::OperasyonBolgesindenGit() {
  SetCameraAngles(kShopAngles);
  if (_MainCameraHandler) _MainCameraHandler->MainAreaReturn();
  OperasyonBolgesindeyim = false;
  OperasyonBolgesindeSavastayim = false;
}

void PageReferences::OperasyonBolgesindenCik() {
  OperasyonBolgesindenGit();
  A_PageKapat();
}
