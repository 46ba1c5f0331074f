/*
 * Builds the tutorial's guide object and wires it to pages and shop objects that already exist.
 * BuildTutorial creates a GuideManagerNew and fills its fields through a TutorialPlacer, which
 * turns the target strings of TutorialContent into objects and lays copies of the hand and lock
 * templates over them. PlaceHud fills the head-up fields, and PlaceRelays puts components on the
 * tapped objects that report back to the guide. Targets that resolve to nothing leave null fields
 * or are skipped.
 */
#include <map>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/OpenPageButton.h"
#include "engine/scene/ActiveGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageFile.h"
#include "engine/ui/ShowWhenUsable.h"
#include "monetization/ReklamSlider.h"
#include "progression/GorevlerUi.h"
#include "progression/GuideEventButtons.h"
#include "progression/GuideManagerNew.h"
#include "scenes/LookContent.h"
#include "scenes/PageContent.h"
#include "scenes/SceneBuilders.h"
#include "scenes/TutorialContent.h"

namespace scene_parts {

using engine::Object;

namespace {

// Lays the tutorial's parts into the built scene.
class TutorialPlacer {
 public:
  // Apart from the card number and the world pointers, the arguments are kept as references, find
  // included. They must outlive the placer, which holds here because it is a local of
  // BuildTutorial.
  TutorialPlacer(engine::World& w, const TutorialContent& t, const PageContent& pages,
                 const Look& worldHand, int card, const TutorialWorld& world,
                 const std::function<Object*(std::string_view)>& find)
      : w_(w), t_(t), pages_(pages), worldHand_(worldHand), card_(card), find_(find) {
    world_ = {{"station0", world.station0}, {"parking", world.parking}, {"staff", world.staff},
              {"orders", world.orders},     {"office", world.office},   {"rental", world.rental}};
  }

  // "world:staff" is looked up as "staff" in world_, and the result may be null if the shop has no
  // such object. A page path first gets its card number, so with card 7 a path ending in
  // "Card{tutorialCard}" is searched for as "Card7".
  Object* Resolve(const std::string& target) const {
    if (const auto name = TutorialWorldTarget(target)) {
      const auto it = world_.find(*name);
      return it == world_.end() ? nullptr : it->second;
    }
    return find_(TutorialPath(target, card_));
  }

  template <class T>
  T* Part(const std::string& path) const {
    Object* o = Resolve(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // A copy of a template element of the tutorial's page under `parent`, switched off.
  Object* Copy(const std::string& templatePath, Object* parent, const std::string& id) const {
    // The text before the first slash names the page, so "Guide/Hand" would be taken from page
    // "Guide". A path without a slash gives npos, and the whole string is then the page name.
    const std::size_t slash = templatePath.find('/');
    const engine::PageFile& file = pages_.Page(templatePath.substr(0, slash));
    const engine::PageElement* element = pages_.FindElement(templatePath);
    if (!element || !parent) return nullptr;
    // The id and active flag are changed on this copy of the element, so the shared template stays
    // as authored for the next hand or lock.
    engine::PageFile copy{file.file, *element};
    copy.root.id = id;
    copy.root.active = false;
    return engine::BuildPage(w_, copy, parent);
  }

  // A hand over one target: over an element, a copy of the hand template; over an object of the
  // shop, the hand's look standing above it.
  Object* HandOver(const std::string& target) const {
    Object* o = Resolve(target);
    if (!o) return nullptr;
    if (!TutorialWorldTarget(target)) {
      Object* hand = Copy(t_.handTemplate, o, "GuideHand");
      // Page hands get this component; hands over shop objects, built below, do not.
      if (hand) hand->AddComponent<engine::ShowWhenUsable>();
      return hand;
    }
    Object* hand = Child(w_, o, "GuideHand", false);
    AddLook(hand, worldHand_);
    return hand;
  }

  // A hand that shows over all of `targets` while it is shown itself.
  Object* Hand(Object* parent, const std::string& name, const std::vector<std::string>& targets) {
    // The holder is made even if some targets are missing: with two targets and one unresolved,
    // the group has one member. Callers can therefore store the result without a null test.
    Object* holder = Child(w_, parent, name, false);
    auto* group = holder->AddComponent<engine::ActiveGroup>();
    for (const std::string& target : targets)
      if (Object* hand = HandOver(target)) group->members.emplace_back(hand);
    return holder;
  }

  // If the path resolves to nothing, Copy sees a null parent and the lock is null too.
  Object* Lock(const std::string& path) const {
    return Copy(t_.lockTemplate, Resolve(path), "GuideLock");
  }

 private:
  engine::World& w_;
  const TutorialContent& t_;
  const PageContent& pages_;
  const Look& worldHand_;
  int card_;
  const std::function<Object*(std::string_view)>& find_;
  std::map<std::string, Object*, std::less<>> world_;
};

void PlaceRelays(const TutorialPlacer& p, const TutorialContent& t, GuideManagerNew* guide) {
  for (const TutorialContent::Relay& relay : t.relays) {
    Object* o = p.Resolve(relay.on);
    if (!o) continue;  // a world target this shop does not have
    // Added per relay and not per object, so an object named by two relays carries two of these,
    // each with its own step kind.
    auto* r = o->AddComponent<GuideEventButtons>();
    r->_guidemanager = guide;
    r->_op.turu = static_cast<int>(relay.kind);
    r->buttonUi = !TutorialWorldTarget(relay.on);
    r->BasiliTutupgBtn = relay.hold;
  }
  // The listeners capture a handle and test it before calling, so that a click after the guide is
  // gone does nothing.
  const engine::Handle<GuideManagerNew> self(guide);
  // The index is used unchecked here; LoadTutorialContent has already limited it to the twelve
  // speech buttons.
  if (auto* b =
          p.Part<engine::Button>(t.speechButtons[static_cast<std::size_t>(t.missionRewardButton)]))
    b->onClick.AddListener([self] {
      if (self) self->GorevTamamlanmisYazisiKapat();
    });
  if (auto* b = p.Part<engine::Button>(t.tip))
    b->onClick.AddListener([self] {
      if (self) self->ilkReklamAlaniTiklandi();
    });
}

void PlaceHud(const TutorialPlacer& p, const TutorialContent& t, GuideManagerNew* g) {
  // Maps each name to the address of the guide field it fills. The names repeat those of
  // TutorialHudNames, so a new one must go in both: a name missing here is skipped without an
  // error and its field stays unset.
  const std::map<std::string, engine::Handle<Object>*, std::less<>> fields = {
      {"_domuzbtn", &g->_domuzbtn},
      {"_gunlukhediyebtn", &g->_gunlukhediyebtn},
      {"_eventsbtn", &g->_eventsbtn},
      {"_poligonBtn", &g->_poligonBtn},
      {"_speedReklamiBtn", &g->_speedReklamiBtn},
      {"_x2kazancbtn", &g->_x2kazancbtn},
      {"_bonusesicon", &g->_bonusesicon},
      {"_Yenigorevbtn", &g->_Yenigorevbtn},
      {"_vippackofferbtn", &g->_vippackofferbtn}};
  for (const auto& [name, path] : t.hud)
    if (const auto it = fields.find(name); it != fields.end()) *it->second = p.Resolve(path);
  g->_eventbtn = p.Part<engine::Button>(t.eventsButton);
  g->_eventbtnkilit = p.Lock(t.eventsButton);
  for (std::size_t i = 0; i < t.bottomButtons.size(); ++i)
    g->bottombtns[i] = p.Part<engine::Button>(t.bottomButtons[i]);
}

}  // namespace

// The pages and shop objects must exist before this call, because targets are resolved at once and
// the results stored in the guide.
void BuildTutorial(engine::World& w, GameManager& gm, const GameContent& content,
                   const TutorialWorld& world,
                   const std::function<Object*(std::string_view)>& find) {
  const TutorialContent& t = content.tutorial;
  TutorialPlacer p(w, t, content.pages, content.looks.tutorialHand, content.cards.tutorialCard,
                   world, find);
  Object* o = w.CreateObject("GuideManagerNew");
  auto* g = o->AddComponent<GuideManagerNew>();
  g->_GuideYaziBolum = p.Resolve(t.speechBox);
  g->guidetext = p.Part<engine::Label>(t.speechText);
  for (std::size_t i = 0; i < t.speechButtons.size(); ++i)
    g->_guidePageButtons[i] = p.Resolve(t.speechButtons[i]);
  for (std::size_t i = 0; i < t.cameraRefs.size(); ++i)
    g->BolgeCameraRefs[i] = p.Resolve(t.cameraRefs[i]);
  // Slot i, the name at i and the targets at i belong together; the loader filled t.hands in the
  // same order.
  for (std::size_t i = 0; i < t.hands.size(); ++i)
    g->hands[i] = p.Hand(o, GuideHandNames()[i], t.hands[i]);
  for (std::size_t i = 0; i < t.lockers.size(); ++i)
    g->Lockers[i] = p.Lock(t.lockers[i]);
  PlaceHud(p, t, g);
  // The other product stations of this shop, which the first part keeps shut.
  std::size_t others = 0;
  if (Object* stations = world.station0 ? world.station0->parent() : nullptr) {
    // Starts at 1 to pass over the first child, taken to be station0. Rentals and children without
    // an Eklenti are skipped, and `others` packs the rest from the front: with children 0 to 4 and
    // child 2 a rental, slots 0, 1 and 2 get children 1, 3 and 4. The loop also stops once the
    // array is full.
    for (int i = 1; i < stations->childCount() && others < g->_digeruruncolliders.size(); ++i) {
      auto* station = stations->GetChild(i)->GetComponent<Eklenti>();
      if (station && !station->Kiralama) g->_digeruruncolliders[others++] = station;
    }
  }
  g->_kasiyeralan = world.staff ? world.staff->GetComponent<OpenPageButton>() : nullptr;
  g->_gm = &gm;
  g->_gorevUi = w.FindObjectOfType<GorevlerUi>(true);
  g->_reklam2xhizshowhand = p.Hand(o, "AdvertOfferHand", t.offerHand);
  g->_reklamilkguide = p.Resolve(t.tip);
  g->_reklamtext = p.Part<engine::Label>(t.tipText);
  g->_reklamiciguidehand = p.Hand(o, "AdvertWatchHand", t.watchHand);
  g->_reklambolgenoadsalani = p.Resolve(t.noAdsArea);
  g->_noreklam = p.Part<engine::Button>(t.noAdsButton);
  g->_reklamslider2x = p.Part<ReklamSlider>(t.slider);
  PlaceRelays(p, t, g);
}

}  // namespace scene_parts
