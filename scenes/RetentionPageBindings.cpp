/*
 * Connects the mission board, the gift page, the quest banner and two head-up buttons to their
 * components. The main ones come ready in the page targets, while the mission rows and the online
 * gift part are added here, on their own elements. Each function can be called separately, and
 * guards its direct field writes against a missing component. GorevlerPage and MiniButtons share
 * the mission component, GunlukHediyePage and MiniButtons the gift one.
 */
#include "scenes/RetentionPageBindings.h"

#include <string>

#include "core/OpenPageButton.h"
#include "core/PageReferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "progression/GorevTekli.h"
#include "progression/GorevlerUi.h"
#include "progression/GunlukHediye.h"
#include "progression/MiniGorevManager.h"
#include "progression/SaatlikHediye.h"

namespace retention_pages {

void GorevlerPage(PageBinder& b, const PageTargets& t) {
  GorevlerUi* g = t.missions;
  using G = GorevlerUi;
  b.Bind("Panel/Title", Field(g, &G::_gorevtitle));
  b.Bind("Panel/Subtitle", Field(g, &G::_gorevsubtitle));
  b.Bind("Panel/AllDone", Field(g, &G::_tumgorevlertamamlanditext));
  b.Bind("Panel/Rows", Field(g, &G::_Gorevler));
  b.Bind("Panel/BigReward/Bar", Field(g, &G::_totalslider));
  b.Bind("Panel/BigReward/Count", Field(g, &G::_kacakac));
  b.Bind("Panel/BigReward/RewardButton", Field(g, &G::_btnReward));
  b.Bind("Panel/BigReward/Particles", Field(g, &G::_particle));
  b.OnClick("Panel/BigReward/RewardButton", [g] { g->BuyukOdulAl(); });
  b.OnClick("CloseButton", [g] { g->CloseMe(); });
  // Each row gets its own component, with the row element itself bound as its animator. The
  // collect and go presses reach the row, which is given a link back to the board.
  for (int i = 0; i < G::kRowCount; ++i) {
    const std::string row = "Panel/Rows/Row" + std::to_string(i);
    engine::Object* o = b.Element(row);
    GorevTekli* r = o ? o->AddComponent<GorevTekli>() : nullptr;
    using R = GorevTekli;
    b.Bind(row, Field(r, &R::_anim));
    b.Bind(row + "/Icon", Field(r, &R::_icon));
    b.Bind(row + "/Title", Field(r, &R::_title));
    b.Bind(row + "/Bar", Field(r, &R::_slider));
    b.Bind(row + "/Count", Field(r, &R::_kactakac));
    b.Bind(row + "/CollectButton", Field(r, &R::_btn));
    b.Bind(row + "/CollectButton/Text", Field(r, &R::_topla));
    b.Bind(row + "/GoButton", Field(r, &R::_gobtn));
    b.Bind(row + "/GoButton/Text", Field(r, &R::_gotext));
    b.OnClick(row + "/CollectButton", [r] { r->Collect(); });
    b.OnClick(row + "/GoButton", [r] { r->Goit(); });
    if (r) r->_gorevlerUi = g;
  }
  // The board also receives the page registry and the tap areas for parking and staff; the quest
  // banner is given the same two areas.
  if (g) {
    g->_pageRef = t.pages;
    g->_parkalaniclick = t.parkingArea;
    g->_calisanKasiyeralanclick = t.staffArea;
  }
}

void GunlukHediyePage(PageBinder& b, const PageTargets& t) {
  GunlukHediye* d = t.gifts;
  using D = GunlukHediye;
  b.Bind("Panel/HeadTitle", Field(d, &D::_headtitle));
  b.Bind("Panel/Subtitle", Field(d, &D::_subtitle));
  b.Bind("Panel/Tabs/DailyTab/Text", Field(d, &D::_gunluktitle));
  b.Bind("Panel/Tabs/OnlineTab/Text", Field(d, &D::_onlinetitle));
  b.OnClick("Panel/Tabs/DailyTab", [d] { d->DailyAcTab(); });
  b.OnClick("Panel/Tabs/OnlineTab", [d] { d->OnlineAcTab(); });
  b.Bind("Panel/DailyRewards", Field(d, &D::DailyRewards));
  b.Bind("Panel/OnlineRewards", Field(d, &D::OnlineRewards));
  b.OnClick("CloseButton", [d] { d->Closeit(); });
  // Days count from 1 and fill columns of seven: day 7 gives (7 - 1) / 7 = 0 and lies in Column0,
  // day 8 gives 1 and lies in Column1.
  for (int n = 1; n <= D::kDays; ++n) {
    const std::string day =
        "Panel/DailyRewards/Column" + std::to_string((n - 1) / 7) + "/Day" + std::to_string(n);
    // The array starts at 0, so day 1 takes slot 0, while the press below passes the day number
    // itself.
    b.Bind(day, Field(d, &D::_Buttons, static_cast<std::size_t>(n - 1)));
    b.OnClick(day, [d, n] { d->Get(n); });
  }
  // Unlike the daily part, which comes from the targets, this component is created on the online
  // tab's own element.
  engine::Object* online = b.Element("Panel/OnlineRewards");
  SaatlikHediye* s = online ? online->AddComponent<SaatlikHediye>() : nullptr;
  using S = SaatlikHediye;
  b.Bind("Panel/OnlineRewards/ResetTimer", Field(s, &S::resetTimerText));
  // Gifts count from 0 in the path, the arrays and the claim alike, so Gift0 calls ClaimReward(0).
  for (int i = 0; i < S::kGifts; ++i) {
    const std::string row = "Panel/OnlineRewards/Rows/Gift" + std::to_string(i);
    const auto k = static_cast<std::size_t>(i);
    b.Bind(row + "/Title", Field(s, &S::titles, k));
    b.Bind(row + "/Reward", Field(s, &S::rewardNedir, k));
    b.Bind(row + "/Button", Field(s, &S::rewardButtons, k));
    b.Bind(row + "/Button/Status", Field(s, &S::btnUstuSaat, k));
    b.OnClick(row + "/Button", [s, i] { s->ClaimReward(i); });
  }
  if (d) d->_pageRef = t.pages;
}

// CollectButton is bound twice because the manager keeps both a button and an animator field for
// it. The banner around it has a press of its own, which calls GoToPos and not Collect.
void MiniQuestBanner(PageBinder& b, const PageTargets& t) {
  MiniGorevManager* m = t.miniQuests;
  using M = MiniGorevManager;
  b.Bind("MiniQuest/Banner/Title", Field(m, &M::_title));
  b.Bind("MiniQuest/Banner/Bar", Field(m, &M::_slider));
  b.Bind("MiniQuest/Banner/Count", Field(m, &M::_levelkacakac));
  b.Bind("MiniQuest/Banner/RewardIcons", Field(m, &M::_oduliconparent));
  b.Bind("MiniQuest/Banner/CollectButton", Field(m, &M::_collectbtn));
  b.Bind("MiniQuest/Banner/CollectButton", Field(m, &M::_collectanim));
  b.Bind("MiniQuest/Banner/GuideArrow", Field(m, &M::_guideArrow));
  b.OnClick("MiniQuest/Banner", [m] { m->GoToPos(); });
  b.OnClick("MiniQuest/Banner/CollectButton", [m] { m->Collect(); });
  if (m) {
    m->_otopark = t.parkingArea;
    m->_kasiyer = t.staffArea;
  }
}

// The two buttons lead to different components: the first opens the missions, the second the daily
// gifts. Only the mission button has a shine to bind.
void MiniButtons(PageBinder& b, const PageTargets& t) {
  GorevlerUi* g = t.missions;
  GunlukHediye* d = t.gifts;
  b.Bind("MiniButtons/GorevlerButton/Shine", Field(g, &GorevlerUi::_goreviconshine));
  b.OnClick("MiniButtons/GorevlerButton", [g] { g->GorevAc(); });
  b.OnClick("MiniButtons/GunlukHediyeButton", [d] { d->OpenDaily(); });
}

}  // namespace retention_pages
