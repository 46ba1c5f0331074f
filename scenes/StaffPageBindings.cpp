/*
 * Ties the staff page's named elements to the components that drive it: one CalisanlarKasiyerlerUi
 * on the page root for the two hire blocks, and one KasiyerUpgradeUi on each desk row. Components
 * are added first, then their fields are bound to element paths and their methods to button
 * clicks. When the binder yields no element, the component pointers stay null and the same binding
 * calls are still made.
 */
#include "scenes/StaffPageBindings.h"

#include <string>

#include "core/BasiliTut.h"
#include "core/CalisanlarKasiyerlerUi.h"
#include "core/KasiyerUpgradeUi.h"
#include "core/OpenPageButton.h"
#include "core/PageReferences.h"
#include "core/StaffFormulas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scenes/StaffContent.h"
#include "scenes/StationPageBindings.h"

namespace staff_pages {

namespace {

// Row i of the desk list trains desk i.
void DeskRow(PageBinder& b, const std::string& row, const PageTargets& t) {
  engine::Object* o = b.Element(row);
  auto* r = o ? o->AddComponent<KasiyerUpgradeUi>() : nullptr;
  using R = KasiyerUpgradeUi;
  b.Bind(row + "/Title", Field(r, &R::_title));
  b.Bind(row + "/Subtitle", Field(r, &R::_subititle));
  b.Bind(row + "/Time", Field(r, &R::_suresecond));
  b.Bind(row + "/Level", Field(r, &R::_level));
  // For the row Panel/Desks/Content/Desk2 this gives Panel/Desks/Content/Desk2/UpgradeButton, the
  // prefix of its text, price and particles.
  const std::string button = row + "/UpgradeButton";
  b.Bind(button, Field(r, &R::_btn));
  b.Bind(button + "/Text", Field(r, &R::_upgradetext));
  b.Bind(button + "/Price", Field(r, &R::_fiyat));
  b.Bind(button + "/Particles", Field(r, &R::_upgparticle));
  // Captures the pointer by value, because the handler runs after this call has returned; r is
  // dereferenced only then.
  b.OnClick(button, [r] { r->Upgradeit(); });
  // Holding the button must train the same desk as a click, so the repeater is given this row's
  // component. It can be null, in which case there is nothing to set.
  if (BasiliTut* hold = station_pages::HoldToRepeat(b, button, t)) {
    hold->_kasiyer = r;
    hold->kasiyer = true;
  }
}

}  // namespace

void CalisanlarKasiyerler(PageBinder& b, const PageTargets& t) {
  engine::Object* root = b.Element("");
  auto* ui = root ? root->AddComponent<CalisanlarKasiyerlerUi>() : nullptr;
  using U = CalisanlarKasiyerlerUi;
  if (ui) {
    ui->_pageRef = t.pages;
    // Without staff content the component keeps the prices it was constructed with.
    if (t.staff) ui->kasiyerFiyatayar = t.staff->deskPrices;
  }
  b.Bind("Panel/HeadTitle", Field(ui, &U::_headtitle));
  b.Bind("Panel/HeadSubtitle", Field(ui, &U::_headsubtitle));
  b.OnClick("Panel/CloseButton", [ui] { ui->CloseMe(); });

  b.Bind("Panel/Employee/Title", Field(ui, &U::_isealcalisantitle));
  b.Bind("Panel/Employee/Subtitle", Field(ui, &U::_isealcalisansubtitle));
  b.Bind("Panel/Employee/Count", Field(ui, &U::_calisankac));
  b.Bind("Panel/Employee/HireButton", Field(ui, &U::_calisanbtn));
  b.Bind("Panel/Employee/HireButton/Text", Field(ui, &U::_isealcalisanupgradetext));
  b.Bind("Panel/Employee/HireButton/Price", Field(ui, &U::_isealcalisanfiyat));
  b.OnClick("Panel/Employee/HireButton", [ui] { ui->CalisaniseAl(); });

  b.Bind("Panel/Cashier/Title", Field(ui, &U::_isealkasiyertitle));
  b.Bind("Panel/Cashier/Subtitle", Field(ui, &U::_isealkasiyersubtitle));
  b.Bind("Panel/Cashier/Count", Field(ui, &U::_kasiyerkac));
  b.Bind("Panel/Cashier/HireButton", Field(ui, &U::_kasiyerbtn));
  b.Bind("Panel/Cashier/HireButton/Text", Field(ui, &U::_isealkasiyerupgradetext));
  b.Bind("Panel/Cashier/HireButton/Price", Field(ui, &U::_isealkasiyerfiyat));
  b.OnClick("Panel/Cashier/HireButton", [ui] { ui->KasiyeriseAl(); });

  // The list scrolls its content, whose rows are the desks in desk order.
  b.Part<engine::ScrollView>("Panel/Desks");
  b.Bind("Panel/Desks/Content", Field(ui, &U::_contentKasiyerler));
  // Binds a row for each desk there can be, not just the open ones, so the page needs elements
  // from Desk0 up to kMostDesks - 1.
  for (int i = 0; i < staff_formulas::kMostDesks; ++i)
    DeskRow(b, "Panel/Desks/Content/Desk" + std::to_string(i), t);

  // Sets the page for the opener on the desk floor. This stands outside the ui test, so a null
  // root is stored as well.
  if (t.staffArea) t.staffArea->_page = root;
}

}  // namespace staff_pages
