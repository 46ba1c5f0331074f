/*
 * Connects the game's UI pages to the components that drive them, and checks the page files
 * against those connections. A binding function takes a PageBinder and a PageTargets, and lists
 * the elements its page needs, the fields they fill and the calls their buttons make. PageUses
 * ties page ids to their scene, parent page and binding function, and TemplateUses does the same
 * for pages that are copied from. CheckPageBindings runs those functions with a checking binder
 * and empty targets, so a binding function has to work with null components: Field then yields
 * null, and the binder still records what is missing.
 */
#include "scenes/PageBindings.h"

#include <set>

#include "collection/Chest.h"
#include "collection/ChestKart.h"
#include "core/BasiliTut.h"
#include "core/CanvasJobs.h"
#include "core/GameManager.h"
#include "core/LoadingPage.h"
#include "core/OpenCloseButtonGO.h"
#include "core/OpenPageButton.h"
#include "core/PageReferences.h"
#include "core/ParkveOtoparkUi.h"
#include "core/ParkyeriController.h"
#include "core/SaveNotice.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "events/EventTimers.h"
#include "monetization/BonusesExtraPage.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/PiggyBank.h"
#include "monetization/VipPackOffer.h"
#include "monetization/X2Kazanc.h"
#include "operations/PoligonOdulBolgesi.h"
#include "progression/GunlukHediye.h"
#include "progression/PowerUpTimers.h"
#include "scenes/AdvertPageBindings.h"
#include "scenes/ChestPageBindings.h"
#include "scenes/CollectionPageBindings.h"
#include "scenes/EventPageBindings.h"
#include "scenes/OperationPageBindings.h"
#include "scenes/OrderPageBindings.h"
#include "scenes/PageContent.h"
#include "scenes/ProgressionPageBindings.h"
#include "scenes/PromotionPageBindings.h"
#include "scenes/PvpPageBindings.h"
#include "scenes/RangePageBindings.h"
#include "scenes/RetentionPageBindings.h"
#include "scenes/ShopPageBindings.h"
#include "scenes/StaffPageBindings.h"
#include "scenes/StationPageBindings.h"
#include "services/AppRating.h"
#include "services/GDPR.h"
#include "services/MenuGeneralSettings.h"
#include "services/PrivacyPoliycStart.h"
#include "services/RateUsPage.h"
#include "services/androidisekapat.h"
#if BRELLIK_DEVELOPER_TOOLS
#include "services/developer/FPS.h"
#endif

namespace {

using engine::Handle;
using engine::Object;

// A button that hides or shows `target` (the element itself when `target` is empty).
void Toggles(PageBinder& b, std::string_view button, std::string_view target) {
  // Both lookups come before the early return, so a content check reports a missing button and a
  // missing target alike. While checking, Part gives null and the function stops before it touches
  // an object. An empty target is the page's root, as in Guncellemeinfo, where the close button
  // toggles the whole page.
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

// The fields of one page go to several components: most to CanvasJobs, others to PageReferences,
// PowerUpTimers and an androidisekapat added here. Parts of the page are handed to retention_pages
// and promotion_pages with the same binder, so their paths also start at this page's root.
void TopCanvas(PageBinder& b, const PageTargets& t) {
  CanvasJobs* j = t.hud;
  PageReferences* p = t.pages;
  // The type of the handle decides what the page file must offer: a Handle<Object> goes to the
  // plain Bind, while a handle to a part such as Label goes to the template, which also requires
  // that part on the element.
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
  PiggyBank* bank = t.piggyBank;
  // The handlers capture raw component pointers by value, so the component must live as long as
  // the button can be clicked. While checking, the captured pointer is null, which does no harm
  // because no button exists to run the handler.
  b.OnClick("PiggyBank", [bank] { bank->OpenPiggyBank(); });
  // This local struct hides the global Chest class for the rest of the function, which is why the
  // component below is written as ::Chest.
  struct Chest {
    const char* id;
    Handle<Object> CanvasJobs::*button;
    Handle<engine::Label> CanvasJobs::*count;
  };
  // Each row pairs an element with two CanvasJobs members, so a new chest is one more row plus its
  // click handler below. The row for Chests/ChestGolden puts that element into _ChestGolden and
  // the label at Chests/ChestGolden/Count into _goldenadet.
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
  // The equipment chests open the equipment-chest page, the card chests the card-chest page.
  ::Chest* equipment = t.chests;
  // The argument is the chest's index within the equipment chests and is separate from the card
  // chests' numbering: 0 here is ChestNormal, while 0 in the loop below is ChestKartCommon.
  b.OnClick("Chests/ChestNormal", [equipment] { equipment->OpenChest_icon(0); });
  b.OnClick("Chests/ChestGolden", [equipment] { equipment->OpenChest_icon(1); });
  const char* cardChests[] = {"Chests/ChestKartCommon", "Chests/ChestKartRare",
                              "Chests/ChestKartEpic", "Chests/ChestKartLegend"};
  ChestKart* cards = t.cardChests;
  // The position in cardChests is the kind passed on, so the order of the names matters: kind 2
  // binds Chests/ChestKartEpic to OpenChest_icon(2). The handler copies kind, because the loop
  // variable is gone by the time of a click.
  for (int kind = 0; kind < 4; ++kind)
    b.OnClick(cardChests[kind], [cards, kind] { cards->OpenChest_icon(kind); });
  b.Bind("AgeBanner", Field(j, &CanvasJobs::_agegectimyukarda));
  b.Bind("AgeBanner/Title", Field(j, &CanvasJobs::_agetitle));
  b.Bind("AgeBanner/Subtitle", Field(j, &CanvasJobs::_agesubtitle));
  Toggles(b, "AgeBanner", "AgeBanner");  // a tap puts the banner away
  b.Bind("KaynakYokMini/Text", Field(j, &CanvasJobs::_kaynakyokminitext));
  b.Bind("MiniQuest/Banner/CollectButton/CollectText", Field(j, &CanvasJobs::_minigorevcollect));
  retention_pages::MiniQuestBanner(b, t);
  b.Bind("Income2x/Text", Field(j, &CanvasJobs::_income2xsup));
  X2Kazanc* boost = t.advertBoost;
  b.OnClick("Income2x/Button", [boost] { boost->OpenPage(); });
  b.Bind("Income2x/Button/Attention", Field(t.powerups, &PowerUpTimers::_anasayfaredlight));

  b.Bind("TopButtons", Field(p, &PageReferences::TopOtherbtns));
  b.OnClick("TopButtons/MenuButton", [p] { p->PageAc_Menu(); });
  b.OnClick("TopButtons/ShopButton", [p] { p->PageAc_Purchase(); });
  b.OnClick("TopButtons/PromoButton", [p] { p->PageAc_Promo(); });
  promotion_pages::Badge(b, t);
  b.OnClick("TopButtons/AgeButton", [p] { p->PageAc_Gecis(); });

  // This component is made here instead of coming from the targets, because it belongs to the
  // page's own root. While checking there is no root and no component, yet the Bind below still
  // runs and requires SafeTop.
  Object* root = b.Element("");
  auto* safeArea = root ? root->AddComponent<androidisekapat>() : nullptr;
  b.Bind("SafeTop", Field(safeArea, &androidisekapat::_safetop));
  // The frame-rate overlay shows in developer builds only.
  engine::Label* fps = b.Part<engine::Label>("Fps");
#if BRELLIK_DEVELOPER_TOOLS
  // The Fps label is requested outside the #if, so the page file must have it in every build and a
  // content check gives the same answer with or without developer tools. The label is null while
  // checking. It is assigned to the component before the object is switched on.
  if (fps) {
    fps->gameObject()->AddComponent<FPS>()->_text = fps;
    fps->gameObject()->SetActive(true);
  }
#else
  (void)fps;
#endif
}

// An empty path binds the page's root object, so PageReferences holds the canvas as a whole as
// well as its bar and hints.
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
  // The index serves both the table and the label array: at i = 2 the label
  // BottomBar/OrdersButton/Text goes into _bottombtntexts[2] and the button calls PageAc_Orders.
  // Moving a row therefore changes which text its button gets, and _bottombtntexts must have room
  // for as many labels as there are rows.
  for (std::size_t i = 0; i < std::size(items); ++i) {
    b.Bind(std::string(items[i].id) + "/Text", Field(j, &CanvasJobs::_bottombtntexts, i));
    // The member pointer is copied out so that the handler carries it by value; the items array
    // ends with this function, before a click can happen.
    auto open = items[i].open;
    b.OnClick(items[i].id, [p, open] { (p->*open)(); });
  }
  b.Bind("BottomBar/EquipmentButton/NewHint", Field(p, &PageReferences::_ekipmaninfo));
  b.Bind("BottomBar/CommanderButton/NewHint", Field(p, &PageReferences::_kartinfo));
}

// The mini buttons are shared between systems, so one element may be bound several times, once for
// each component that needs it. Every such Bind checks for the part its own field's type asks for.
void TopMiniCanvas(PageBinder& b, const PageTargets& t) {
  GameManager* gm = t.gm;
  PageReferences* p = t.pages;
  OneTimeOffer* offer = t.offer;
  b.Bind("", Field(p, &PageReferences::_topMiniBtnsCanvasExtra));
  b.Bind("MiniButtons/OnlineRewardInfo", Field(gm, &GameManager::_infoForOnlineicon));
  b.Bind("MiniButtons/BonusTokenInfo", Field(gm, &GameManager::_infoBonusvar));
  b.Bind("MiniButtons/BonusTokenInfo", Field(t.bonuses, &BonusesExtraPage::_infoAnaSayfa));
  b.Bind("MiniButtons/PoligonButton/Timer", Field(t.powerups, &PowerUpTimers::_poligonTimer));
  b.Bind("MiniButtons/PoligonButton/ReadyMarker",
         Field(t.powerups, &PowerUpTimers::_infoverPoligon));
  b.Bind("MiniButtons/EventsButton", Field(gm, &GameManager::_eventsPage));
  b.OnClick("MiniButtons/EventsButton", [p] { p->PageAc_Events(); });
  b.Bind("MiniButtons/PoligonButton", Field(gm, &GameManager::_poligonbtn));
  // PoligonButton is held by three components, GameManager, EventTimers and PoligonOdulBolgesi,
  // while its click goes to the last alone. Renaming the element means changing all of these paths
  // together with those of its Timer and ReadyMarker children.
  b.Bind("MiniButtons/PoligonButton", Field(t.timers, &EventTimers::poligonbtn));
  PoligonOdulBolgesi* range = t.range;
  b.Bind("MiniButtons/PoligonButton", Field(range, &PoligonOdulBolgesi::_animbtntimer));
  b.OnClick("MiniButtons/PoligonButton", [range] { range->OpenPoligon(); });
  b.Bind("MiniButtons/GunlukHediyeButton", Field(t.gifts, &GunlukHediye::_gunlukHediyeUiBtn));
  b.Bind("MiniButtons/StarterOfferButton", Field(offer, &OneTimeOffer::_homeBtnOffer));
  b.OnClick("MiniButtons/StarterOfferButton", [offer] { offer->OpenOffer(); });
  VipPackOffer* vip = t.vipOffer;
  b.Bind("MiniButtons/VipOfferButton", Field(vip, &VipPackOffer::_homeBtnOffer));
  b.OnClick("MiniButtons/VipOfferButton", [vip] { vip->OpenOffer(); });
  Object* root = b.Element("");
  // AppRating lives on this canvas's root and is created during binding, so the review button's
  // handler captures the new component and not one from the targets.
  AppRating* review = root ? root->AddComponent<AppRating>() : nullptr;
  b.Bind("MiniButtons/ReviewButton", Field(review, &AppRating::_reviewbtn));
  b.OnClick("MiniButtons/ReviewButton", [review] { review->RateAndReview(); });
  retention_pages::MiniButtons(b, t);
}

void PageCanvas(PageBinder& b, const PageTargets& t) {
  b.Bind("", Field(t.pages, &PageReferences::_genelcanvas));
}

void LoadingCanvas(PageBinder& b, const PageTargets& t) {
  b.Bind("LoadingCover", Field(t.gm, &GameManager::_Loading));
}

// The same PageReferences object that holds this page as KaynakYok also receives its clicks: the
// shop button goes to PageAc_PurchaseKaynak and the close button to KaynakKapat.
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
  // Title and subtitle share one array, told apart by position: 0 is the title and 1 the subtitle.
  b.Bind("Panel/Title", Field(p, &PageReferences::_guncellemelazimtext, 0));
  b.Bind("Panel/Subtitle", Field(p, &PageReferences::_guncellemelazimtext, 1));
  Toggles(b, "Panel/CloseButton", "");
}

// The notice that the save file cannot be written. Its watcher sits on the pop-up canvas, which is
// always active, and shows the page when the save file reports the problem.
void SaveNoticePage(PageBinder& b, const PageTargets&) {
  Object* root = b.Element("");
  SaveNotice* notice = nullptr;
  // PageUses places this page under PopupCanvas, so the parent found here is that canvas; giving
  // the page another parent there would move the watcher too. While checking, root is null and
  // notice stays null, but the bindings below still check the panel's elements.
  if (root && root->parent()) {
    notice = root->parent()->AddComponent<SaveNotice>();
    notice->_page = root;
  }
  b.Bind("Panel/Title", Field(notice, &SaveNotice::_title));
  b.Bind("Panel/Subtitle", Field(notice, &SaveNotice::_text));
  b.OnClick("Panel/CloseButton", [notice] { notice->Close(); });
}

// The languages of the settings menu's list, by their language codes.
constexpr const char* kLanguageButtons[] = {"English",    "Turkish", "Spanish",    "Russian",
                                            "Portuguese", "German",  "Indonesian", "Urdu",
                                            "Chinese",    "French",  "Italian",    "Dutch"};

// The settings menu's privacy panel, which covers the menu while it is open.
void PrivacyPanel(PageBinder& b, MenuGeneralSettings* m) {
  using M = MenuGeneralSettings;
  // Two components share this panel: the menu opens and closes it through _gdpr, while a GDPR
  // component added to the panel itself handles the buttons inside. That component also receives
  // the Languages element, which lies outside the panel, so the paths here start at the Menu
  // page's root.
  Object* panel = b.Element("PrivacyPanel");
  GDPR* g = panel ? panel->AddComponent<GDPR>() : nullptr;
  b.Bind("PrivacyPanel", Field(m, &M::_gdpr));
  b.Bind("PrivacyPanel", Field(g, &GDPR::_this));
  b.Bind("Languages", Field(g, &GDPR::_langs));
  b.OnClick("PrivacyPanel/Window/CloseButton", [m] { m->CloseGdpr(); });
  const std::string buttons = "PrivacyPanel/Window/Buttons/";
  b.OnClick(buttons + "Personalised", [g] { g->Personilizedata(); });
  b.Bind(buttons + "OurPolicy", Field(g, &GDPR::_ourprivacyBtn));
  b.OnClick(buttons + "OurPolicy", [g] { g->ourprivacy(); });
  // Element names count from 1 but the array and the handler count from 0: i = 0 binds
  // PrivacyPanel/Window/Buttons/Network1 to _networkBtns[0] and to AdvertNetworkPrivacy(0).
  for (int i = 0; i < 3; ++i) {
    const std::string id = buttons + "Network" + std::to_string(i + 1);
    b.Bind(id, Field(g, &GDPR::_networkBtns, static_cast<std::size_t>(i)));
    b.OnClick(id, [g, i] { g->AdvertNetworkPrivacy(i); });
  }
  b.OnClick("PrivacyPanel/Window/AgreeButton", [g] { g->Agree(); });
}

// The settings menu: its switches, language list, help and links, the privacy panel, the cloud
// section and its data-recovery panel, which covers the menu while it is open.
void Menu(PageBinder& b, const PageTargets& t) {
  PageReferences* p = t.pages;
  MenuGeneralSettings* m = t.settings;
  using M = MenuGeneralSettings;
  b.Bind("", Field(p, &PageReferences::Menu));
  b.OnClick("CloseButton", [m] { m->Closepage(); });
  b.Bind("Title", Field(m, &M::_title));

  struct Switch {
    const char* id;
    Handle<Object> M::*field;
    void (M::*flip)();
  };
  // Each row joins a switch's element, the field that holds it and the method that a click runs.
  // Members are used instead of objects so that the table can also be built while checking, when m
  // is null.
  const Switch switches[] = {
      {"Switches/Vibration", &M::_titresimObj, &M::TitresimAc},
      {"Switches/Effects", &M::_seslerObj, &M::EfektAc},
      {"Switches/Music", &M::_muzikObj, &M::MuzikAc},
      {"Switches/Notifications", &M::_bildirimlerObj, &M::BildirimAc},
  };
  for (const Switch& s : switches) {
    b.Bind(s.id, Field(m, s.field));
    // The result is dropped because the call is there for the check: the menu has no field for the
    // mark, so without this line a page file lacking it would pass.
    b.Element(std::string(s.id) + "/On");  // the on mark, child 0
    auto flip = s.flip;
    b.OnClick(s.id, [m, flip] { (m->*flip)(); });
  }

  b.Bind("LanguagesTitle", Field(m, &M::_Dillertitle));
  // The position in kLanguageButtons is the language code handed to DilDegistir, so the order of
  // that list must not change: code 3 is Languages/Russian and runs DilDegistir(3). A new language
  // goes at the end and needs an element of the same name with a Text label.
  for (int code = 0; code < static_cast<int>(std::size(kLanguageButtons)); ++code) {
    const std::string id = std::string("Languages/") + kLanguageButtons[code];
    // No field receives this label; the call makes the content check insist that the button has
    // one.
    b.Part<engine::Label>(id + "/Text");
    b.OnClick(id, [m, code] { m->DilDegistir(code); });
  }

  b.Bind("HelpTitle", Field(m, &M::_yardimtitle));
  b.Bind("Help/RateUs", Field(m, &M::_rateusBtn));
  b.Bind("Help/RateUs/Text", Field(m, &M::_rateus));
  b.OnClick("Help/RateUs", [m] { m->Rateus(); });
  b.Bind("Help/Support", Field(m, &M::_destekBtn));
  b.Bind("Help/Support/Text", Field(m, &M::_destek));
  b.OnClick("Help/Support", [m] { m->SupportOpen(); });
  b.Bind("Help/Privacy/Text", Field(m, &M::_privacy));
  b.OnClick("Help/Privacy", [m] { m->OpenGdpr(); });
  b.Bind("Social/Website", Field(m, &M::_websiteBtn));
  b.OnClick("Social/Website", [m] { m->WebsiteOpen(); });
  b.Bind("Social/Photos", Field(m, &M::_instagramBtn));
  b.OnClick("Social/Photos", [m] { m->instagramOpen(); });
  b.Bind("Social/Videos", Field(m, &M::_youtubeBtn));
  b.OnClick("Social/Videos", [m] { m->youtubeOpen(); });
  PrivacyPanel(b, m);

  b.Bind("Cloud/Title", Field(m, &M::_Ayarlartitle));
  b.OnClick("Cloud/CloudSwitch", [m] { m->Cloudacilsin(); });
  // Unlike the switches above, which bind the switch and leave its mark to child order, the cloud
  // switch has its On and Off marks bound to fields of their own.
  b.Bind("Cloud/CloudSwitch/On", Field(m, &M::_cloudacik));
  b.Bind("Cloud/CloudSwitch/Off", Field(m, &M::_cloudkapali));
  b.OnClick("Cloud/UploadButton", [m] { m->UploaddMyData(); });
  b.Bind("Cloud/UploadButton/Text", Field(m, &M::_cloudyukle));
  // The upload indicator is shown with its second child, which the page must have.
  b.Bind("Cloud/UploadButton/UploadIcon", Field(m, &M::_dataloadingicon));
  b.Element("Cloud/UploadButton/UploadIcon/Arrow");
  b.OnClick("Cloud/RecoveryButton", [m] { m->OpenCloudPage(); });
  b.Bind("Cloud/RecoveryButton/Text", Field(m, &M::_veriKurtarmaAc));

  // The recovery panel belongs to the Menu page, so opening and closing it are calls on the same
  // component as the rest of the menu. Its Texts, Loading, UpToDate and ConnectionError groups
  // each have their own field.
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

// The parking and bus page, opened by a tap on the parking area.
void ParkveOtopark(PageBinder& b, const PageTargets& t) {
  Object* root = b.Element("");
  // The component is created on the page's root, and the two halves of the page, Park and Otobus,
  // fill parallel sets of its fields.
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
  // HoldToRepeat is called in the condition, so it runs while checking as well, and only the
  // assignments are skipped when it returns null. The flag set with the link differs between the
  // two buttons: park here, otobus for the one below.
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
  // These links are to scene objects and not to page elements, so the binder has no part in them
  // and they need null tests of their own. The second gives the parking area the page root that
  // its tap opens.
  if (ui) ui->_parkcontroller = t.parking;
  if (t.parkingArea) t.parkingArea->_page = root;
}

// The OneTimeOffer filled here is the one whose home button TopMiniCanvas binds, so its fields
// come from two pages and are complete once both have been bound.
void StarterOffer(PageBinder& b, const PageTargets& t) {
  OneTimeOffer* o = t.offer;
  using O = OneTimeOffer;
  b.Bind("Panel", Field(o, &O::_onetimeoffer));
  b.Bind("Panel/Box/Title", Field(o, &O::_title));
  b.Bind("Panel/Box/OneTime", Field(o, &O::_onetimeofferLabel));
  b.Bind("Panel/Box/Subtitle", Field(o, &O::_subitle));
  b.Bind("Panel/Box/FormerPrice", Field(o, &O::_fiyatdouble));
  b.Bind("Panel/Box/BuyButton/Price", Field(o, &O::_fiyat));
  b.Bind("Panel/Loading", Field(o, &O::_loading));
  b.OnClick("Panel/Box/BuyButton", [o] { o->SatinAl(); });
  b.OnClick("Panel/CloseButton", [o] { o->CloseOffer(); });
  if (o) o->_pageRef = t.pages;
}

// Like the starter offer, this component is shared with TopMiniCanvas, which binds its
// _homeBtnOffer and the button that opens it.
void VipOffer(PageBinder& b, const PageTargets& t) {
  VipPackOffer* o = t.vipOffer;
  using O = VipPackOffer;
  b.Bind("Panel", Field(o, &O::_offer));
  b.Bind("Panel/Box/Title", Field(o, &O::_vippakettitle));
  b.Bind("Panel/Box/Subtitle", Field(o, &O::_noadssubtitle));
  b.Bind("Panel/Box/Bonus1", Field(o, &O::_vipbonus1));
  b.Bind("Panel/Box/Bonus2", Field(o, &O::_vipbonus2));
  // The reward labels are named R0 to R9, matching the array index directly: i = 9 takes
  // Panel/Box/Rewards/R9 into _vipOdulsTexts[9].
  for (std::size_t i = 0; i < 10; ++i)
    b.Bind("Panel/Box/Rewards/R" + std::to_string(i), Field(o, &O::_vipOdulsTexts, i));
  b.Bind("Panel/Box/Permanent", Field(o, &O::_vipkalici));
  b.Bind("Panel/Box/OneTime", Field(o, &O::_onetimepayment));
  b.Bind("Panel/Box/BuyButton/Price", Field(o, &O::_fiyat));
  b.Bind("Panel/Loading", Field(o, &O::_loading));
  b.OnClick("Panel/Box/BuyButton", [o] { o->SatinAl(); });
  b.OnClick("Panel/CloseButton", [o] { o->CloseOffer(); });
  if (o) o->_pageRef = t.pages;
}

// The rating page the rating gate opens.
void RateUsPageBinding(PageBinder& b, const PageTargets& t) {
  RateUsPage* r = t.rateUs;
  b.Bind("Window/Title", Field(r, &RateUsPage::_title));
  b.Bind("Window/Subtitle", Field(r, &RateUsPage::_subtitle));
  b.Bind("Window/CloseButton", Field(r, &RateUsPage::_closebtn));
  b.OnClick("Window/CloseButton", [r] { r->Close(); });
  // The stars and the rate button are separate clicks with separate handlers, RateClick and
  // RateAndReview, so both elements must be buttons.
  b.OnClick("Window/Stars", [r] { r->RateClick(); });
  b.Bind("Window/RateButton/Text", Field(r, &RateUsPage::_btnrate));
  b.OnClick("Window/RateButton", [r] { r->RateAndReview(); });
}

// The privacy notice of a first start; its panel is its first child.
void PrivacyStart(PageBinder& b, const PageTargets& t) {
  Object* root = b.Element("");
  PrivacyPoliycStart* s = root ? root->AddComponent<PrivacyPoliycStart>() : nullptr;
  // The panel is required but not bound to a field, since the component finds it by its place
  // under the root.
  b.Element("Panel");
  b.Bind("Panel/Links/PrivacyButton", Field(s, &PrivacyPoliycStart::_privacyBtn));
  b.OnClick("Panel/Links/PrivacyButton", [s] { s->Privacy(); });
  b.Bind("Panel/Links/TermsButton", Field(s, &PrivacyPoliycStart::_termsBtn));
  b.OnClick("Panel/Links/TermsButton", [s] { s->Terms(); });
  b.OnClick("Panel/AcceptButton", [s] { s->Accept(); });
}

}  // namespace

// Each row gives a page's root id, the scene it belongs to, the page it is placed under and its
// binding function. A null parent means the page stands on its own. A null function means the page
// must exist but has nothing to bind, as with PopupCanvas, which holds other pages. In this table
// a parent's row comes before the rows of its children.
const std::vector<PageUse>& PageUses() {
  using S = PageUse::Scene;
  // The table is built on the first call and kept until the program ends, so callers may hold on
  // to the returned reference.
  static const std::vector<PageUse> uses = {
      {"LoadingPage", S::Loading, nullptr, &LoadingScreen},
      {"TopCanvas", S::Main, nullptr, &TopCanvas},
      {"BottomCanvas", S::Main, nullptr, &BottomCanvas},
      {"TopMiniCanvas", S::Main, nullptr, &TopMiniCanvas},
      {"EventButtonsCanvas", S::Main, nullptr, &event_pages::EventButtonsCanvas},
      {"PageCanvas", S::Main, nullptr, &PageCanvas},
      {"Kiyafet", S::Main, "PageCanvas", &collection_pages::Kiyafet},
      {"Gecis", S::Main, "PageCanvas", &progression_pages::GecisPage},
      {"Menu", S::Main, "PageCanvas", &Menu},
      {"Shop", S::Main, "PageCanvas", &shop_pages::Shop},
      {"Operations", S::Main, "PageCanvas", &operation_pages::Operations},
      {"Orders", S::Main, "PageCanvas", &order_pages::Orders},
      {"Karts", S::Main, "PageCanvas", &collection_pages::Karts},
      {"EklentiUpgPage", S::Main, "PageCanvas", &station_pages::EklentiUpgPage},
      {"OfisAlan", S::Main, "PageCanvas", &order_pages::OfisAlan},
      {"ParkveOtopark", S::Main, "PageCanvas", &ParkveOtopark},
      {"CalisanlarKasiyerler", S::Main, "PageCanvas", &staff_pages::CalisanlarKasiyerler},
      {"EventsPage", S::Main, "PageCanvas", &event_pages::EventsPage},
      {"ConquestEventPage", S::Main, "PageCanvas", &event_pages::ConquestEventPage},
      {"RadarEventPage", S::Main, "PageCanvas", &event_pages::RadarEventPage},
      {"LadderEventPage", S::Main, "PageCanvas", &event_pages::LadderEventPage},
      {"PoliceEventPage", S::Main, "PageCanvas", &event_pages::PoliceEventPage},
      {"ChestEventPage", S::Main, "PageCanvas", &event_pages::ChestEventPage},
      {"ChestArea", S::Main, "PageCanvas", &chest_pages::ChestArea},
      {"ChestKart", S::Main, "PageCanvas", &chest_pages::ChestKart},
      {"PromotionArea", S::Main, "PageCanvas", &promotion_pages::PromotionArea},
      {"BonusesPage", S::Main, "PageCanvas", &progression_pages::BonusesPage},
      {"GunlukHediyePage", S::Main, "PageCanvas", &retention_pages::GunlukHediyePage},
      {"StarterOffer", S::Main, "PageCanvas", &StarterOffer},
      {"PopupCanvas", S::Main, nullptr, nullptr},
      {"KaynakYok", S::Main, "PopupCanvas", &KaynakYok},
      {"Guncellemeinfo", S::Main, "PopupCanvas", &Guncellemeinfo},
      {"ExtraCash", S::Main, "PopupCanvas", &station_pages::ExtraCash},
      {"SaveNotice", S::Main, "PopupCanvas", &SaveNoticePage},
      {"LoadingCanvas", S::Main, nullptr, &LoadingCanvas},
      {"BurstCanvas", S::Main, nullptr, nullptr},
      {"RateUsPage", S::Main, "PopupCanvas", &RateUsPageBinding},
      {"PrivacyStart", S::Main, "PopupCanvas", &PrivacyStart},
      {"AdvertOffers", S::Main, "PopupCanvas", &advert_pages::AdvertOffers},
      {"AdvertIconsCanvas", S::Main, nullptr, &advert_pages::AdvertIconsCanvas},
      {"KristalReklami", S::Main, "PopupCanvas", &advert_pages::KristalReklami},
      {"SandboxMarket", S::Platform, nullptr, &advert_pages::SandboxMarketPage},
      {"StandInAdvert", S::Platform, nullptr, &advert_pages::StandInAdvertPage},
      {"BoostersCanvas", S::Main, nullptr, &progression_pages::BoostersCanvas},
      {"Permanents", S::Main, "PageCanvas", &progression_pages::PermanentsPage},
      {"AdvertBoost", S::Main, "PageCanvas", &progression_pages::AdvertBoostPage},
      {"OfflineEarnings", S::Main, "PopupCanvas", &progression_pages::OfflineEarningsPage},
      {"StandInConsent", S::Platform, nullptr, &advert_pages::StandInConsentPage},
      {"Poligon", S::Main, "PageCanvas", &range_pages::Poligon},
      {"PromotionInfo", S::Main, "PopupCanvas", &promotion_pages::PromotionInfo},
      {"GorevlerUi", S::Main, "PageCanvas", &retention_pages::GorevlerPage},
      {"Pvp", S::Main, "PageCanvas", &pvp_pages::Pvp},
      {"VipOffer", S::Main, "PageCanvas", &VipOffer},
      {"PiggyBankPage", S::Main, "PageCanvas", &shop_pages::PiggyBankPage},
      {"GuideCanvas", S::Main, nullptr, nullptr},
      {"GecisScreen", S::Gecis, nullptr, &progression_pages::GecisScreen},
  };
  return uses;
}

// Template pages are listed apart from PageUses because their functions take a binder alone, with
// no targets to fill.
const std::vector<TemplateUse>& TemplateUses() {
  static const std::vector<TemplateUse> uses = {
      {"Spawn", &station_pages::SpawnTemplates},
  };
  return uses;
}

// Checks both ways: that each page in the two tables has a file with the elements its function
// asks for, and that each page file is named by a table. Problems are collected in errors and the
// loops carry on, so one run reports them all.
void CheckPageBindings(const PageContent& pages, engine::ContentErrors& errors) {
  std::set<std::string, std::less<>> used;
  // Empty targets make Field return null in the binding functions, so the same code that fills
  // components during building fills nothing here.
  const PageTargets none;
  for (const PageUse& use : PageUses()) {
    // The id is noted before the tests that may skip the rest, so a page with no binding function,
    // such as BurstCanvas, is not reported as unbuilt at the end.
    used.insert(use.page);
    auto it = pages.pages.find(use.page);
    if (it == pages.pages.end()) {
      errors.Add("pages", use.page, "no page file has this root id; the game builds it");
      continue;
    }
    if (!use.bind) continue;
    // The constructor that takes errors leaves the binder's root null, which is what puts it in
    // checking mode.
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
  // By now used holds the ids from both tables, so this loop must come last; run earlier, it would
  // report the Spawn templates and other pages not yet noted.
  for (const auto& [id, page] : pages.pages) {
    if (!used.contains(id)) errors.Add(page.file, id, "is a page the game never builds");
  }
}
