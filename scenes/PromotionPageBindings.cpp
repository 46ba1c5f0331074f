/*
 * Connects the promotion's badge on the head-up display, its page and its start notice to two
 * components: Promosyon, which owns the badge fields, and PromosyonUi, which owns those of the
 * page and the notice. The components are also linked to each other here, the badge part to the
 * page and the page back to it. Each list row gets its own button component, which passes a tap on
 * to the promotion.
 */
#include "scenes/PromotionPageBindings.h"

#include <string>

#include "core/PageReferences.h"
#include "monetization/PromoBtn.h"
#include "monetization/Promosyon.h"
#include "monetization/PromosyonUi.h"
#include "monetization/RewardAdsManager.h"

namespace promotion_pages {

void Badge(PageBinder& b, const PageTargets& t) {
  Promosyon* p = t.promotion;
  b.Bind("PromoBadge/Time", Field(p, &Promosyon::_promosyonAcikTimer));
  b.Bind("PromoBadge/Icon", Field(p, &Promosyon::_icontop));
  b.Bind("TopButtons/PromoButton", Field(p, &Promosyon::_promosyonBtn));
  if (p) p->_promoui = t.promotionPage;
}

// The panel has three areas, Choosing, Running and Waiting, each bound as an object of its own
// beside the texts inside it, so the page's component can reach an area as a whole.
void PromotionArea(PageBinder& b, const PageTargets& t) {
  PromosyonUi* u = t.promotionPage;
  using U = PromosyonUi;
  b.Bind("", Field(t.pages, &PageReferences::PromotionArea));
  b.Bind("Panel/Title", Field(u, &U::_title));
  b.Bind("Panel/Choosing", Field(u, &U::_SecimAlani));
  b.Bind("Panel/Choosing/Subtitle", Field(u, &U::_subtitle));
  b.Bind("Panel/Choosing/Subtitle2", Field(u, &U::_subtitle2));
  b.Bind("Panel/Running", Field(u, &U::_BeklemeAlani));
  b.Bind("Panel/Running/Icon", Field(u, &U::_icon));
  b.Bind("Panel/Running/Subtitle", Field(u, &U::_subtitleduraklat));
  b.Bind("Panel/Running/PauseButton/Text", Field(u, &U::_durdur));
  b.OnClick("Panel/Running/PauseButton", [u] { u->Duraklat(); });
  b.Bind("Panel/Waiting", Field(u, &U::_SureGosterAlani));
  b.Bind("Panel/Waiting/Done", Field(u, &U::_tamamlandi));
  b.Bind("Panel/Waiting/Subtitle", Field(u, &U::_tamamlandisubtitle));
  b.Bind("Panel/Waiting/Timer", Field(u, &U::_timer));
  b.Bind("Panel/Waiting/AdvertButton/Text", Field(u, &U::_resetle));
  b.OnClick("Panel/Waiting/AdvertButton", [u] { u->Reklamizle(); });
  b.OnClick("Panel/CloseButton", [u] { u->Close(); });
  // A row's children keep their order: frame, earnings, time, icon, name, promote button.
  for (std::size_t i = 0; i < PromosyonUi::kRows; ++i) {
    const std::string row = "Panel/Choosing/List/Content/Row" + std::to_string(i);
    b.Bind(row, Field(u, &U::_rows, i));
    // No field takes these parts, so the results are dropped; the calls still ask the binder for
    // each one, in every row.
    b.Part<engine::Label>(row + "/Earnings/Text");
    b.Part<engine::Label>(row + "/Time/Text");
    b.Part<engine::Image>(row + "/Icon");
    b.Part<engine::Label>(row + "/Name");
    b.Part<engine::Label>(row + "/PromoteButton/Text");
    engine::Object* o = b.Element(row);
    // Created per row, and null when the binder gives no element for it.
    PromoBtn* button = o ? o->AddComponent<PromoBtn>() : nullptr;
    if (button && u) {
      button->_promosyon = t.promotion;
      // Stored under the row's own index, so _buttons[2] belongs to _rows[2], the element "Row2".
      u->_buttons[i] = button;
    }
    // Each handler captures the button of its own pass through the loop, so a tap reaches that
    // row's component.
    b.OnClick(row + "/PromoteButton", [button] { button->PromosyonYap(); });
  }
  if (u) {
    u->_ads = t.rewards;
    u->_promosyon = t.promotion;
    u->_pageRef = t.pages;
  }
}

// A page of its own, but its fields belong to the same PromosyonUi as the promotion page. Closing
// it only deactivates its root and calls nothing on the component.
void PromotionInfo(PageBinder& b, const PageTargets& t) {
  PromosyonUi* u = t.promotionPage;
  engine::Object* root = b.Element("");
  b.Bind("", Field(u, &PromosyonUi::_promosyoninfo));
  b.Bind("Panel/Title", Field(u, &PromosyonUi::_promoinfotitle));
  b.Bind("Panel/Subtitle", Field(u, &PromosyonUi::_promoinfosub));
  b.OnClick("Panel/CloseButton", [root] { root->SetActive(false); });
}

}  // namespace promotion_pages
