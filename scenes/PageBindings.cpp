#include "scenes/PageBindings.h"

#include <set>

#include "core/BasiliTut.h"
#include "core/CanvasJobs.h"
#include "core/GameManager.h"
#include "core/LoadingPage.h"
#include "core/OpenCloseButtonGO.h"
#include "core/OpenPageButton.h"
#include "core/PageReferences.h"
#include "core/ParkveOtoparkUi.h"
#include "core/ParkyeriController.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "events/EventTimers.h"
#include "monetization/OneTimeOffer.h"
#include "progression/GunlukHediye.h"
#include "scenes/AdvertPageBindings.h"
#include "scenes/EventPageBindings.h"
#include "scenes/PageContent.h"
#include "scenes/StaffPageBindings.h"
#include "scenes/StationPageBindings.h"
#include "services/MenuGeneralSettings.h"

namespace {

using engine::Handle;
using engine::Object;

// A button that hides or shows `target` (the element itself when `target` is empty).
void Toggles(PageBinder& b, std::string_view button, std::string_view target) {
  engine::Button* click = b.Part<engine::Button>(button);
  Object* page = b.Element(target);
  if (!click) return;
  auto* toggle = click->gameObject()->AddComponent<OpenCloseButtonGO>();
  toggle->_page = page;
  click->onClick.AddListener([toggle] { toggle->OpenClose(); });
}

void LoadingScreen(PageBinder& b, const PageTargets& t) {
  b.Bind("LoadingText", Field(t.loading, &LoadingPage::_text));
  b.Bind("VersionText", Field(t.loading, &LoadingPage::_version));
}

void TopCanvas(PageBinder& b, const PageTargets& t) {
  CanvasJobs* j = t.hud;
  PageReferences* p = t.pages;
  b.Bind("Wallet/Para/Value", Field(j, &CanvasJobs::_para));
  b.Bind("Wallet/Crystal/Value", Field(j, &CanvasJobs::_crystal));
  b.Bind("Wallet/Crystal/Icon", Field(j, &CanvasJobs::_crystaliconanim));
  b.Bind("Wallet/Mcoin/Value", Field(j, &CanvasJobs::_mcoin));
  b.Bind("Wallet/Rozet/Value", Field(j, &CanvasJobs::_rozetcoin));
  b.Bind("Wallet/Kupon/Value", Field(j, &CanvasJobs::_reklamkupon));
  b.Bind("PiggyBank/Bar", Field(j, &CanvasJobs::_piggyslider));
  b.Bind("PiggyBank/Text", Field(j, &CanvasJobs::_piggytext));
  b.Bind("PiggyBank/Balloon", Field(j, &CanvasJobs::_balonChestinapp));
  b.Bind("PiggyBank/BalloonContent", Field(j, &CanvasJobs::_balonChestinappicerisi));
  struct Chest {
    const char* id;
    Handle<Object> CanvasJobs::*button;
    Handle<engine::Label> CanvasJobs::*count;
  };
  const Chest chests[] = {
      {"Chests/ChestNormal", &CanvasJobs::_ChestNormal, &CanvasJobs::_normaladet},
      {"Chests/ChestGolden", &CanvasJobs::_ChestGolden, &CanvasJobs::_goldenadet},
      {"Chests/ChestKartCommon", &CanvasJobs::_ChestKartCommon, &CanvasJobs::_kartcommonadet},
      {"Chests/ChestKartRare", &CanvasJobs::_ChestKartRare, &CanvasJobs::_kartrareadet},
      {"Chests/ChestKartEpic", &CanvasJobs::_ChestKartEpic, &CanvasJobs::_kartepicadet},
      {"Chests/ChestKartLegend", &CanvasJobs::_ChestKartLegend, &CanvasJobs::_kartlegendadet},
  };
  for (const Chest& c : chests) {
    b.Bind(c.id, Field(j, c.button));
    b.Bind(std::string(c.id) + "/Count", Field(j, c.count));
  }
  // The equipment chests open the chest page; the card chests' page comes with the card chests.
  b.OnClick("Chests/ChestNormal", [p] { p->PageAc_ChestArea(); });
  b.OnClick("Chests/ChestGolden", [p] { p->PageAc_ChestArea(); });
  b.Bind("AgeBanner", Field(j, &CanvasJobs::_agegectimyukarda));
  b.Bind("AgeBanner/Title", Field(j, &CanvasJobs::_agetitle));
  b.Bind("AgeBanner/Subtitle", Field(j, &CanvasJobs::_agesubtitle));
  Toggles(b, "AgeBanner", "AgeBanner");  // a tap puts the banner away
  b.Bind("KaynakYokMini/Text", Field(j, &CanvasJobs::_kaynakyokminitext));
  b.Bind("MiniQuest/CollectText", Field(j, &CanvasJobs::_minigorevcollect));
  b.Bind("Income2x/Text", Field(j, &CanvasJobs::_income2xsup));

  b.Bind("TopButtons", Field(p, &PageReferences::TopOtherbtns));
  b.OnClick("TopButtons/MenuButton", [p] { p->PageAc_Menu(); });
  b.OnClick("TopButtons/ShopButton", [p] { p->PageAc_Purchase(); });
  b.OnClick("TopButtons/PromoButton", [p] { p->PageAc_Promo(); });
  b.OnClick("TopButtons/AgeButton", [p] { p->PageAc_Gecis(); });
}

void BottomCanvas(PageBinder& b, const PageTargets& t) {
  CanvasJobs* j = t.hud;
  PageReferences* p = t.pages;
  b.Bind("", Field(p, &PageReferences::_bottomcanvas));
  b.Bind("BottomBar", Field(p, &PageReferences::_bottomanim));
  struct Item {
    const char* id;
    void (PageReferences::*open)();
  };
  // In the order of the bottom labels' texts.
  const Item items[] = {
      {"BottomBar/OperationsButton", &PageReferences::PageAc_Operations},
      {"BottomBar/EquipmentButton", &PageReferences::PageAc_Kiyafet},
      {"BottomBar/OrdersButton", &PageReferences::PageAc_Orders},
      {"BottomBar/CommanderButton", &PageReferences::PageAc_Karts},
      {"BottomBar/MarketButton", &PageReferences::PageAc_Purchase},
  };
  for (std::size_t i = 0; i < std::size(items); ++i) {
    b.Bind(std::string(items[i].id) + "/Text", Field(j, &CanvasJobs::_bottombtntexts, i));
    auto open = items[i].open;
    b.OnClick(items[i].id, [p, open] { (p->*open)(); });
  }
  b.Bind("BottomBar/EquipmentButton/NewHint", Field(p, &PageReferences::_ekipmaninfo));
  b.Bind("BottomBar/CommanderButton/NewHint", Field(p, &PageReferences::_kartinfo));
}

void TopMiniCanvas(PageBinder& b, const PageTargets& t) {
  GameManager* gm = t.gm;
  PageReferences* p = t.pages;
  OneTimeOffer* offer = t.offer;
  b.Bind("", Field(p, &PageReferences::_topMiniBtnsCanvasExtra));
  b.Bind("MiniButtons/OnlineRewardInfo", Field(gm, &GameManager::_infoForOnlineicon));
  b.Bind("MiniButtons/BonusTokenInfo", Field(gm, &GameManager::_infoBonusvar));
  b.Bind("MiniButtons/EventsButton", Field(gm, &GameManager::_eventsPage));
  b.OnClick("MiniButtons/EventsButton", [p] { p->PageAc_Events(); });
  b.Bind("MiniButtons/PoligonButton", Field(gm, &GameManager::_poligonbtn));
  b.Bind("MiniButtons/PoligonButton", Field(t.timers, &EventTimers::poligonbtn));
  b.Bind("MiniButtons/GunlukHediyeButton", Field(t.gifts, &GunlukHediye::_gunlukHediyeUiBtn));
  b.Bind("MiniButtons/StarterOfferButton", Field(offer, &OneTimeOffer::_homeBtnOffer));
  b.OnClick("MiniButtons/StarterOfferButton", [offer] { offer->OpenOffer(); });
}

void PageCanvas(PageBinder& b, const PageTargets& t) {
  b.Bind("", Field(t.pages, &PageReferences::_genelcanvas));
}

void LoadingCanvas(PageBinder& b, const PageTargets& t) {
  b.Bind("LoadingCover", Field(t.gm, &GameManager::_Loading));
}

void KaynakYok(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  b.Bind("", Field(p, &PageReferences::KaynakYok));
  b.Bind("Panel/Subtitle", Field(p, &PageReferences::_kaynaksubtitle));
  b.Bind("Panel/ShopButton/Text", Field(p, &PageReferences::_kaynakbtnustu));
  b.OnClick("Panel/ShopButton", [p] { p->PageAc_PurchaseKaynak(); });
  b.OnClick("Panel/CloseButton", [p] { p->KaynakKapat(); });
}

void Guncellemeinfo(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  b.Bind("", Field(p, &PageReferences::Guncellemeinfo));
  b.Bind("Panel/Title", Field(p, &PageReferences::_guncellemelazimtext, 0));
  b.Bind("Panel/Subtitle", Field(p, &PageReferences::_guncellemelazimtext, 1));
  Toggles(b, "Panel/CloseButton", "");
}

// A page whose own Part comes later: an empty page that closes as every registry page does.
template <Handle<Object> PageReferences::*page>
void Placeholder(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  b.Bind("", Field(p, page));
  Object* root = b.Element("");
  b.OnClick("CloseButton", [p, root] {
    p->A_PageKapat();
    root->SetActive(false);
  });
}

// The settings menu's cloud section and its data-recovery panel, which covers the menu while it
// is open.
void Menu(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  MenuGeneralSettings* m = t.settings;
  using M = MenuGeneralSettings;
  b.Bind("", Field(p, &PageReferences::Menu));
  b.OnClick("CloseButton", [p] { p->A_PageKapat(); });
  b.Bind("Title", Field(m, &M::_title));

  b.Bind("Cloud/Title", Field(m, &M::_Ayarlartitle));
  b.OnClick("Cloud/CloudSwitch", [m] { m->Cloudacilsin(); });
  b.Bind("Cloud/CloudSwitch/On", Field(m, &M::_cloudacik));
  b.Bind("Cloud/CloudSwitch/Off", Field(m, &M::_cloudkapali));
  b.OnClick("Cloud/UploadButton", [m] { m->UploaddMyData(); });
  b.Bind("Cloud/UploadButton/Text", Field(m, &M::_cloudyukle));
  // The upload indicator is shown with its second child, which the page must have.
  b.Bind("Cloud/UploadButton/UploadIcon", Field(m, &M::_dataloadingicon));
  b.Element("Cloud/UploadButton/UploadIcon/Arrow");
  b.OnClick("Cloud/RecoveryButton", [m] { m->OpenCloudPage(); });
  b.Bind("Cloud/RecoveryButton/Text", Field(m, &M::_veriKurtarmaAc));

  b.Bind("DataRecovery", Field(m, &M::_veriKurtarmaPage));
  b.Bind("DataRecovery/Window/Title", Field(m, &M::_veriTitle));
  b.OnClick("DataRecovery/Window/CloseButton", [m] { m->CloseCloudPage(); });
  b.Bind("DataRecovery/Window/Texts", Field(m, &M::_verilerYazilari));
  b.Bind("DataRecovery/Window/Texts/Subtitle", Field(m, &M::_veriSubtitle));
  b.Bind("DataRecovery/Window/Texts/Subtitle2", Field(m, &M::_veriSubtitle2));
  b.OnClick("DataRecovery/Window/Texts/DownloadButton", [m] { m->DownloadMyData(); });
  b.Bind("DataRecovery/Window/Texts/DownloadButton/Text", Field(m, &M::_veriIndir));
  b.Bind("DataRecovery/Window/Loading", Field(m, &M::_veriKurtarmaLoading));
  b.Bind("DataRecovery/Window/UpToDate", Field(m, &M::_kurtarilacakVeriYok));
  b.Bind("DataRecovery/Window/UpToDate/Title", Field(m, &M::_veriGuncelTitle));
  b.Bind("DataRecovery/Window/UpToDate/Subtitle", Field(m, &M::_veriGuncelSubtitle));
  b.Bind("DataRecovery/Window/ConnectionError", Field(m, &M::_baglantiHatasi));
}

void Operations(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  b.Bind("", Field(p, &PageReferences::Operations));
  b.OnClick("CloseButton", [p] { p->OperasyonBolgesindenCik(); });
}

void GunlukHediyePage(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  Object* root = b.Element("");
  b.OnClick("CloseButton", [p, root] {
    p->A_PageKapat();
    root->SetActive(false);
  });
}

// The parking and bus page, opened by a tap on the parking area.
void ParkveOtopark(PageBinder& b, const PageTargets& t) {
  Object* root = b.Element("");
  ParkveOtoparkUi* ui = root ? root->AddComponent<ParkveOtoparkUi>() : nullptr;
  using U = ParkveOtoparkUi;
  b.Bind("Panel", Field(ui, &U::_anim));
  b.Bind("Panel/Title", Field(ui, &U::_title));
  b.Bind("Panel/Subtitle", Field(ui, &U::_subtitle));
  b.OnClick("Panel/CloseButton", [ui] { ui->CloseMe(); });
  b.OnClick("Outside", [ui] { ui->CloseMeBuyuk(); });
  b.Bind("Panel/Park/Title", Field(ui, &U::_titlepark));
  b.Bind("Panel/Park/Subtitle", Field(ui, &U::_parksubtitle));
  b.Bind("Panel/Park/Count", Field(ui, &U::_parkkac));
  b.Bind("Panel/Park/Slider", Field(ui, &U::_parkslider));
  b.Bind("Panel/Park/Slider/Effect", Field(ui, &U::_parkingsliderparticle));
  b.Bind("Panel/Park/Button", Field(ui, &U::_otoparkbtn));
  b.OnClick("Panel/Park/Button", [ui] { ui->OtoparkUpgrade(); });
  if (BasiliTut* hold = station_pages::HoldToRepeat(b, "Panel/Park/Button", t)) {
    hold->_park = ui;
    hold->park = true;
  }
  b.Bind("Panel/Park/Button/Text", Field(ui, &U::_parkupgradetext));
  b.Bind("Panel/Park/Button/Price", Field(ui, &U::_parkfiyat));
  b.Bind("Panel/Park/Button/Effect", Field(ui, &U::_parkingbtnparticle));
  b.Bind("Panel/Otobus/Title", Field(ui, &U::_titleotobus));
  b.Bind("Panel/Otobus/Subtitle", Field(ui, &U::_otobussubtitle));
  b.Bind("Panel/Otobus/Count", Field(ui, &U::_otobuskac));
  b.Bind("Panel/Otobus/Slider", Field(ui, &U::_otobusslider));
  b.Bind("Panel/Otobus/Slider/Effect", Field(ui, &U::_otobussliderparticle));
  b.Bind("Panel/Otobus/Button", Field(ui, &U::_otobusbtn));
  b.OnClick("Panel/Otobus/Button", [ui] { ui->OtobusUpgrade(); });
  if (BasiliTut* hold = station_pages::HoldToRepeat(b, "Panel/Otobus/Button", t)) {
    hold->_park = ui;
    hold->otobus = true;
  }
  b.Bind("Panel/Otobus/Button/Text", Field(ui, &U::_otobusupgradetext));
  b.Bind("Panel/Otobus/Button/Price", Field(ui, &U::_otobusfiyat));
  b.Bind("Panel/Otobus/Button/Effect", Field(ui, &U::_otobusbtnparticle));
  if (ui) ui->_parkcontroller = t.parking;
  if (t.parkingArea) t.parkingArea->_page = root;
}

void StarterOffer(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  b.Bind("Panel", Field(t.offer, &OneTimeOffer::_onetimeoffer));
  Object* panel = b.Element("Panel");
  b.OnClick("Panel/CloseButton", [p, panel] {
    p->A_PageKapat();
    panel->SetActive(false);
  });
}

}  // namespace

const std::vector<PageUse>& PageUses() {
  using S = PageUse::Scene;
  static const std::vector<PageUse> uses = {
      {"LoadingPage", S::Loading, nullptr, &LoadingScreen},
      {"TopCanvas", S::Main, nullptr, &TopCanvas},
      {"BottomCanvas", S::Main, nullptr, &BottomCanvas},
      {"TopMiniCanvas", S::Main, nullptr, &TopMiniCanvas},
      {"EventButtonsCanvas", S::Main, nullptr, &event_pages::EventButtonsCanvas},
      {"PageCanvas", S::Main, nullptr, &PageCanvas},
      {"Kiyafet", S::Main, "PageCanvas", &Placeholder<&PageReferences::Kiyafet>},
      {"Gecis", S::Main, "PageCanvas", &Placeholder<&PageReferences::Gecis>},
      {"Menu", S::Main, "PageCanvas", &Menu},
      {"Shop", S::Main, "PageCanvas", &Placeholder<&PageReferences::Shop>},
      {"Operations", S::Main, "PageCanvas", &Operations},
      {"Orders", S::Main, "PageCanvas", &Placeholder<&PageReferences::Orders>},
      {"Karts", S::Main, "PageCanvas", &Placeholder<&PageReferences::Karts>},
      {"EklentiUpgPage", S::Main, "PageCanvas", &station_pages::EklentiUpgPage},
      {"OfisAlan", S::Main, "PageCanvas", &Placeholder<&PageReferences::OfisAlan>},
      {"ParkveOtopark", S::Main, "PageCanvas", &ParkveOtopark},
      {"CalisanlarKasiyerler", S::Main, "PageCanvas", &staff_pages::CalisanlarKasiyerler},
      {"EventsPage", S::Main, "PageCanvas", &event_pages::EventsPage},
      {"ConquestEventPage", S::Main, "PageCanvas", &event_pages::EventPlaceholder},
      {"RadarEventPage", S::Main, "PageCanvas", &event_pages::EventPlaceholder},
      {"LadderEventPage", S::Main, "PageCanvas", &event_pages::EventPlaceholder},
      {"PoliceEventPage", S::Main, "PageCanvas", &event_pages::EventPlaceholder},
      {"ChestEventPage", S::Main, "PageCanvas", &event_pages::EventPlaceholder},
      {"ChestArea", S::Main, "PageCanvas", &Placeholder<&PageReferences::ChestArea>},
      {"PromotionArea", S::Main, "PageCanvas", &Placeholder<&PageReferences::PromotionArea>},
      {"BonusesPage", S::Main, "PageCanvas", &Placeholder<&PageReferences::BonusesPage>},
      {"GunlukHediyePage", S::Main, "PageCanvas", &GunlukHediyePage},
      {"StarterOffer", S::Main, "PageCanvas", &StarterOffer},
      {"PopupCanvas", S::Main, nullptr, nullptr},
      {"KaynakYok", S::Main, "PopupCanvas", &KaynakYok},
      {"Guncellemeinfo", S::Main, "PopupCanvas", &Guncellemeinfo},
      {"ExtraCash", S::Main, "PopupCanvas", &station_pages::ExtraCash},
      {"LoadingCanvas", S::Main, nullptr, &LoadingCanvas},
      {"BurstCanvas", S::Main, nullptr, nullptr},
      {"AdvertOffers", S::Main, "PopupCanvas", &advert_pages::AdvertOffers},
      {"AdvertIconsCanvas", S::Main, nullptr, &advert_pages::AdvertIconsCanvas},
      {"KristalReklami", S::Main, "PopupCanvas", &advert_pages::KristalReklami},
      {"SandboxMarket", S::Platform, nullptr, &advert_pages::SandboxMarketPage},
      {"StandInAdvert", S::Platform, nullptr, &advert_pages::StandInAdvertPage},
  };
  return uses;
}

const std::vector<TemplateUse>& TemplateUses() {
  static const std::vector<TemplateUse> uses = {
      {"Spawn", &station_pages::SpawnTemplates},
  };
  return uses;
}

void CheckPageBindings(const PageContent& pages, engine::ContentErrors& errors) {
  std::set<std::string, std::less<>> used;
  const PageTargets none;
  for (const PageUse& use : PageUses()) {
    used.insert(use.page);
    auto it = pages.pages.find(use.page);
    if (it == pages.pages.end()) {
      errors.Add("pages", use.page, "no page file has this root id; the game builds it");
      continue;
    }
    if (!use.bind) continue;
    PageBinder b(it->second, errors);
    use.bind(b, none);
  }
  for (const TemplateUse& use : TemplateUses()) {
    used.insert(use.page);
    auto it = pages.pages.find(use.page);
    if (it == pages.pages.end()) {
      errors.Add("pages", use.page, "no page file has this root id; the game copies from it");
      continue;
    }
    PageBinder b(it->second, errors);
    use.check(b);
  }
  for (const auto& [id, page] : pages.pages) {
    if (!used.contains(id)) errors.Add(page.file, id, "is a page the game never builds");
  }
}
