/*
 * Ties the ladder and police coin event pages to their managers through one shared template,
 * CoinEventPageOf. Each entry point picks a manager, its content and a row component type; the
 * template binds the panel, has Rows lay out the rewards and then passes the content's icons and
 * card numbers to the manager. Manager and content may both be null: the panel and the first row
 * are then still bound, but with no owner behind the fields, and nothing is filled in.
 */
#include <string>

#include "core/PageReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "events/MerdivenEventBasiliTut.h"
#include "events/MerdivenEventManager.h"
#include "events/MerdivenEventOdul.h"
#include "events/PoliceEventManager.h"
#include "events/PoliceEventOdul.h"
#include "scenes/EventContent.h"
#include "scenes/EventPageBindings.h"

namespace event_pages {

namespace {

using engine::Object;
using P = CoinEventPage;
using R = CoinEventRow;

// Avoids a leading slash when `at` is empty, so Row can serve both kinds of row:
// "Panel/Rewards/Content/Row0" with "Lock" gives the full path, while a copied row, whose own
// binder starts at the row, gets plain "Lock".
std::string At(const std::string& at, const std::string& child) {
  return at.empty() ? child : at + "/" + child;
}

void Row(PageBinder& b, const std::string& at, R* r, bool police) {
  b.Bind(At(at, "Number"), Field(r, &R::_odulNum));
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string slot = At(at, "Slot" + std::to_string(i));
    b.Bind<engine::Image>(slot, nullptr);
    b.Bind(slot + "/Icon", Field(r, &R::_odulicons, i));
    b.Bind(slot + "/Amount", Field(r, &R::_oduladets, i));
    // Cards are bound in slots 0 and 1 of police rows only; a ladder row never asks for a Card
    // element.
    if (police && i < 2) b.Bind(slot + "/Card", Field(r, &R::_odulKarakter, i));
  }
  b.Bind(At(at, "Lock"), Field(r, &R::_lockicon));
  b.Bind(At(at, "Open"), Field(r, &R::OdulAlinmadi));
  b.Bind(At(at, "Open/CollectButton/Price"), Field(r, &R::_free));
  b.Bind(At(at, "Open/CollectButton"), Field(r, &R::_button));
  b.OnClick(At(at, "Open/CollectButton"), [r] { r->Collectit(); });
  b.Bind(At(at, "Collected"), Field(r, &R::OdulAlindi));
  b.Element(At(at, "Collected/Check"));
  b.Bind(At(at, "Collected/Text"), Field(r, &R::_odulalindi));
  b.Bind(at, Field(r, &R::OdulAlani));
}

// Adds the row component to `o` and fills it from the content before Row binds its fields. The
// manager must not be null, as it is written to below.
template <class RowT>
R* MakeRow(Object* o, P* m, const EventContent::CoinRow& content) {
  auto* r = o->AddComponent<RowT>();
  r->_manager = m;
  r->parali = content.parali;
  r->odul_1 = content.kinds[0];
  r->odul_2 = content.kinds[1];
  r->odul_3 = content.kinds[2];
  r->odul_1Adet = content.amounts[0];
  r->odul_2Adet = content.amounts[1];
  r->odul_3Adet = content.amounts[2];
  // A row numbered 1 to 4 is also listed with the manager at that number less one, so 3 lands at
  // index 2. Other values stay out of the list, and of two rows with the same number the later one
  // is kept.
  if (content.parali >= 1 && content.parali <= 4)
    m->_SatinAlimlilar[static_cast<std::size_t>(content.parali - 1)] = r;
  return r;
}

// One row per content row: the authored first row and copies of it after it.
template <class RowT>
void Rows(PageBinder& b, P* m, const EventContent::Coin* content, bool police) {
  const std::string list = "Panel/Rewards";
  const std::string first = list + "/Content/Row0";
  b.Bind(list, Field(m, &P::_scroll));
  b.Part<engine::LayoutGroup>(list + "/Content");
  b.Bind(list + "/Content", Field(m, &P::_odullercontent));
  const engine::PageElement* def = b.Definition(first);
  // Without a build, a definition, a manager or content, the authored row is bound once with no
  // component, and no copies are made.
  if (!b.building() || !def || !m || !content) {
    Row(b, first, nullptr, police);
    return;
  }
  Object* parent = b.Element(list + "/Content");
  for (std::size_t i = 0; i < content->rows.size(); ++i) {
    if (i == 0) {
      Row(b, first, MakeRow<RowT>(b.Element(first), m, content->rows[i]), police);
      continue;
    }
    // The copy comes from the element's definition, not from the built first row, so MakeRow has
    // to give each copy its own component. The new id keeps rows apart: the second content row
    // becomes Row1.
    engine::PageFile copy{b.file(), *def};
    copy.root.id = "Row" + std::to_string(i);
    Object* o = engine::BuildPage(parent->world(), copy, parent);
    PageBinder rb(copy, o);
    Row(rb, "", MakeRow<RowT>(o, m, content->rows[i]), police);
  }
}

template <class RowT>
void CoinEventPageOf(PageBinder& b, const PageTargets& t, P* m, const EventContent::Coin* content,
                     bool police) {
  b.Bind("Panel/Title", Field(m, &P::_headtitle));
  b.Bind("Panel/Countdown", Field(m, &P::_kalanzaman));
  b.Bind("Panel/Level", Field(m, &P::_level));
  b.Bind("Panel/Bar", Field(m, &P::_lvlslider));
  b.Bind("Panel/Bar/Progress", Field(m, &P::_kacakac));
  b.Bind("Panel/Material/Value", Field(m, &P::_materyal));
  b.Bind("Panel/SpendButton/Effect", Field(m, &P::_btnupgeff));
  b.Bind("Panel/SpendEffect", Field(m, &P::_upgeff));
  b.Bind("Panel/LevelEffect", Field(m, &P::_milestoneeff));
  b.Bind("Panel/RewardsTitle", Field(m, &P::_odullertitle));
  Object* spend = b.Element("Panel/SpendButton");
  MerdivenEventBasiliTut* hold = spend ? spend->AddComponent<MerdivenEventBasiliTut>() : nullptr;
  b.Bind("Panel/SpendButton", Field(hold, &MerdivenEventBasiliTut::upgradebtn));
  b.OnClick("Panel/SpendButton", [hold] { hold->Clicked(); });
  Rows<RowT>(b, m, content, police);
  b.Bind("Message/Text", Field(m, &P::_kaynakyok));
  Object* message = b.Element("Message");
  b.OnClick("Message", [message] { message->SetActive(false); });
  b.Bind("CloseButton", Field(m, &P::_closebtn));
  b.OnClick("CloseButton", [m] { m->Closeit(); });
  // The bindings above are made in either case; from here on the manager and the content are both
  // read.
  if (!m || !content) return;
  hold->_manager = m;
  m->Odulicons = content->icons;
  m->hediye_1_EventKart = content->cardNumbers[0];
  m->hediye_2_EventKart = content->cardNumbers[1];
  m->_pageRef = t.pages;
}

}  // namespace

void LadderEventPage(PageBinder& b, const PageTargets& t) {
  CoinEventPageOf<MerdivenEventOdul>(b, t, t.ladder, t.liveEvents ? &t.liveEvents->ladder : nullptr,
                                     false);
}

void PoliceEventPage(PageBinder& b, const PageTargets& t) {
  PoliceEventManager* m = t.police;
  const EventContent::Coin* content = t.liveEvents ? &t.liveEvents->police : nullptr;
  CoinEventPageOf<PoliceEventOdul>(b, t, m, content, true);
  if (!m || !content) return;
  // Stops at the shorter of the two lists: three places and two numbers fill indexes 0 and 1 and
  // leave the third as it was.
  for (std::size_t i = 0; i < m->_kartlar.size() && i < content->kartNumbers.size(); ++i)
    m->_kartlar[i] = content->kartNumbers[i];
}

}  // namespace event_pages
