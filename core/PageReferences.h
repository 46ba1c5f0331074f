#pragma once

#include <array>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

class CameraHandler;

// The page registry of the main scene: it opens the pages of the bottom and top buttons one at a
// time through the modal flag GameManager::PageAcildi, closes every registry page at once
// (A_PageKapat), shows the pop-up that says resources are short (KaynakAc), switches the camera's
// culling mask between the shop, a full-screen page and the operation area, and swaps the page
// canvas and the bottom button bar.
class PageReferences : public engine::Component {
 public:
  // The camera is in the operation area.
  static inline bool OperasyonBolgesindeyim = false;
  // A battle runs in the operation area.
  static inline bool OperasyonBolgesindeSavastayim = false;
  // A full-screen page is open (set by such pages when they become active).
  static inline bool tamsayfa = false;

  engine::Handle<engine::Object> Kiyafet, Gecis, Menu, Shop, Operations, OperationsOBJ, Orders,
      Karts, EklentiUpgPage, OfisAlan, EventsPage, ChestArea, KaynakYok, TopOtherbtns,
      PromotionArea, Guncellemeinfo, BonusesPage;

  // The resources-short pop-up was opened over an open page.
  bool kaynakpage = false;
  engine::Handle<engine::Label> _kaynaksubtitle, _kaynakbtnustu;
  std::array<engine::Handle<engine::Label>, 2> _guncellemelazimtext;
  engine::Handle<engine::Canvas> _genelcanvas, _bottomcanvas, _topMiniBtnsCanvasExtra;
  engine::Handle<engine::Animator> _bottomanim;
  engine::Handle<engine::Object> _kartinfo, _ekipmaninfo;
  // Seconds towards the next canvas check.
  float timer = 0;
  engine::Handle<engine::Camera> _MainCamera;
  engine::Handle<CameraHandler> _MainCameraHandler;
  std::uint32_t _MainCulling = engine::Camera::kEverything;
  std::uint32_t _TamSayfaCulling = engine::Camera::kEverything;
  std::uint32_t _OperasyonCulling = engine::Camera::kEverything;

  void Start() override;
  void Update() override;

  void A_PageKapat();
  void KaynakAc();
  void KaynakKapat();
  void PageAc_Kiyafet();
  void PageAc_ChestArea();
  void PageAc_Orders();
  void PageAc_Karts();
  void PageAc_Operations();
  void PageAc_OperationsDisardan();
  void PageAc_Gecis();
  void PageAc_Menu();
  void PageAc_Events();
  void PageAc_Promo();
  void PageAc_Purchase();
  void PageAc_PurchaseKaynak();
  void OperasyonBolgesindenGit();
  void OperasyonBolgesindenCik();
  void GoMainCulling() { SetCulling(_MainCulling); }
  void CullingMainle() { SetCulling(_MainCulling); }

  static void ResetStatics() {
    OperasyonBolgesindeyim = false;
    OperasyonBolgesindeSavastayim = false;
    tamsayfa = false;
  }

 private:
  engine::Routine DetachChildren();
  void CanvasCheck();
  void EnterOperationArea();
  void SetCulling(std::uint32_t mask);
  void SetCameraAngles(engine::Vec3 euler);
};
