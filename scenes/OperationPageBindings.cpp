/*
 * Wires the operation area's page to its components. Operations adds the components to the page's
 * elements, links them to each other and to the shared targets, then passes them to the binding
 * functions by section, with World last. Elements are found by path through the binder. The same
 * calls also run when no page is being built: the components are then null, no click handler is
 * attached, and the pass only checks that the page file has the paths and parts named here. So a
 * component taken from an element has to be tested before it is used outside a Bind or OnClick
 * call.
 */
#include "scenes/OperationPageBindings.h"

#include <string>

#include "collection/kartlar.h"
#include "core/FalseDestroyLater.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "monetization/RewardAdsManager.h"
#include "operations/BalikTut.h"
#include "operations/BalikciEventAnimator.h"
#include "operations/FishingScene.h"
#include "operations/KomutanKontrol.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperasyonKartChooseMini.h"
#include "scenes/AnimatorStateShows.h"
#include "scenes/CardContent.h"
#include "scenes/OperationArea.h"
#include "scenes/OperationDigPageBindings.h"
#include "scenes/PvpBattleBindings.h"

namespace operation_pages {

namespace {

using engine::Object;
using B = BalikTut;
using C = OperasyonCharacters;
using F = FishingScene;
using R = OperasyonKartChooseMini;

// How long the level-up notice stays up.
constexpr float kLevelUpShows = 2.5f;

// Joins a path and a child without a leading slash when the path is empty. "Row0" and "Back" give
// "Row0/Back", while "" and "Back" give "Back", which is what a binder rooted at the row itself
// needs.
std::string At(const std::string& at, const char* child) {
  return at.empty() ? child : at + "/" + child;
}

// The camera layer of the operation area: the highest one its culling mask draws (the PvP
// opponent's copies stand on a lower one of their own).
int OperationLayer(std::uint32_t mask) {
  // Scans from bit 31 down, so the first hit is the highest layer: a mask with bits 8 and 11 set
  // gives 11.
  for (int layer = 31; layer >= 0; --layer) {
    if (mask & (1u << layer)) return layer;
  }
  // A mask that draws nothing falls back to layer 0.
  return 0;
}

// Binds one block of four seats. The page and the choose window each have such a block with the
// same inner layout, so the member pointers select which pair of arrays is filled.
void Seats(PageBinder& b, const std::string& at, C* seats,
           std::array<engine::Handle<engine::Button>, 4> C::*buttons,
           std::array<engine::Handle<engine::Image>, 4> C::*icons) {
  for (int i = 0; i < 4; ++i) {
    const std::string seat = at + "/Seat" + std::to_string(i);
    const auto n = static_cast<std::size_t>(i);
    b.Bind(seat, Field(seats, buttons, n));
    // Nothing is stored for the holder; the call only makes its absence an error.
    b.Element(seat + "/Holder");
    b.Bind(seat + "/Holder/Icon", Field(seats, icons, n));
    // The index is captured by value, so each seat keeps its own number after the loop ends.
    b.OnClick(seat, [seats, i] { seats->ChoosingOpening(i); });
  }
}

// Puts a row component on the element at the given path and binds its parts. An empty path means
// that the binder's own root is the row.
void ChooseRow(PageBinder& b, const std::string& at, C* seats, B* base) {
  Object* o = b.Element(at);
  // Without an object there is no component, yet the binds below still run with a null row so that
  // their paths are checked.
  R* row = o ? o->AddComponent<R>() : nullptr;
  if (row) {
    row->_operasyon = seats;
    row->_baliktut = base;
  }
  b.Bind(At(at, "Highlight"), Field(row, &R::_choosingshowyellow));
  b.Bind(At(at, "Back"), Field(row, &R::_back));
  b.Bind(At(at, "Portrait/Icon"), Field(row, &R::_icon));
  b.Bind(At(at, "Power/Value"), Field(row, &R::_str));
  b.Bind(At(at, "Health/Value"), Field(row, &R::_hp));
  b.Bind(At(at, "Stun/Value"), Field(row, &R::_stun));
  b.Bind(At(at, "Combo/Value"), Field(row, &R::_combo));
  b.Bind(At(at, "Regen/Value"), Field(row, &R::_regen));
  b.Bind(At(at, "Seated"), Field(row, &R::_seated));
  b.OnClick(at, [row] { row->ChooseAkartforOperation(); });
}

// One row per card: the authored first row and copies of it after it.
void ChooseRows(PageBinder& b, const PageTargets& t, C* seats, B* base) {
  const std::string list = "Choose/Window/List";
  const std::string first = list + "/Content/Row0";
  b.Bind(list, Field(seats, &C::_chooseScroll));
  // The result is dropped; the call is there to demand a layout group on the content element.
  b.Part<engine::LayoutGroup>(list + "/Content");
  b.Bind(list + "/Content", Field(seats, &C::_choosingContentParent));
  // Unlike Element, this also returns the row when nothing is being built, and it yields the
  // page's description of the row, not an object.
  const engine::PageElement* row = b.Definition(first);
  Object* parent = b.Element(list + "/Content");
  Object* cards = t.cards ? t.cards->gameObject() : nullptr;
  // Each child of the card object gets a row. With no card object the count is 1, so the authored
  // row is still bound or checked.
  const int count = cards ? cards->childCount() : 1;
  for (int i = 0; i < count; ++i) {
    // Pass 0 uses the authored row. When nothing is being built, or the row's definition is
    // missing, there is nothing to copy, so later passes go back to the first row's paths.
    if (i == 0 || !b.building() || !row) {
      ChooseRow(b, first, seats, base);
      continue;
    }
    // The definition is copied before its id is changed, so the page's own Row0 stays as authored.
    // With four cards the copies become Row1, Row2 and Row3.
    engine::PageFile copy{b.file(), *row};
    copy.root.id = "Row" + std::to_string(i);
    Object* o = engine::BuildPage(parent->world(), copy, parent);
    // This binder starts at the new row, so the paths inside it are relative to the row and the
    // prefix passed on is empty.
    PageBinder rb(copy, o);
    ChooseRow(rb, "", seats, base);
  }
}

void Base(PageBinder& b, B* base) {
  b.Bind("Info/Level", Field(base, &B::_Karakterlevel));
  b.Bind("Info/ExpBar", Field(base, &B::_sliderLevelKarakter));
  // The position in this list is the index in the bound array: Title is 0, Power 1 and Stun 6. The
  // other stat lists in this file use different orders, so they can't be swapped for one another.
  const char* totals[] = {"Title", "Power", "Health", "Chance", "Regen", "Combo", "Stun"};
  for (std::size_t i = 0; i < std::size(totals); ++i)
    b.Bind(std::string("Info/Totals/") + totals[i], Field(base, &B::_sahipolduklarim, i));
  b.Bind("Seats", Field(base, &B::_iconKaraktersParent));
  // The five buttons in the base's order; the PvP page binds the PvP button.
  const char* buttons[] = {"DigButton", "ShovelButton", "BattleButton", "LeaveButton", "PvpButton"};
  // DigButton lands at index 0 and PvpButton at index 4; moving a name changes which button the
  // base finds there.
  for (std::size_t i = 0; i < std::size(buttons); ++i)
    b.Bind(std::string("Buttons/") + buttons[i], Field(base, &B::_allbtns, i));
  b.Bind("Buttons/DigButton/Text", Field(base, &B::_loottext));
  b.Bind("Buttons/DigButton/Rights", Field(base, &B::_anchorHakki));
  b.Bind("Buttons/BattleButton/Text", Field(base, &B::_fishingtext));
  b.OnClick("Buttons/BattleButton", [base] { base->FishingFirstPage(true); });
  b.OnClick("Buttons/LeaveButton", [base] { base->ClosePage(true); });

  b.Bind("LevelUp", Field(base, &B::_levelupshow));
  b.Bind("LevelUp/Text", Field(base, &B::_levelupshowtext));
  b.Bind("LevelUp/Effect", Field(base, &B::_levelupparticle));
  if (Object* notice = b.Element("LevelUp")) {
    auto* hide = notice->AddComponent<FalseDestroyLater>();
    hide->falseit = true;
    hide->second = kLevelUpShows;
  }

  b.Bind("Lost", Field(base, &B::_balikkactiinfo));
  b.Bind("Lost/Window/Title", Field(base, &B::_balikkactititle));
  b.Bind("Lost/Window/Subtitle", Field(base, &B::_balikkactisubtitle));
  // The handler needs the object itself, so it is fetched apart from the bound field. It is null
  // when nothing is being built, but then the handler isn't attached either.
  Object* lost = b.Element("Lost");
  b.OnClick("Lost/Window/CloseButton", [lost] {
    lost->SetActive(false);
    SoundManager::Sfx(SoundManager::_close);
  });

  const std::string e = "EnemyPage/Window";
  b.Bind("EnemyPage", Field(base, &B::_showEnemy));
  b.Bind(e + "/Title", Field(base, &B::_fishingTitle));
  // The battle button calls the same method with true; this one passes false to leave the enemy
  // page.
  b.OnClick(e + "/CloseButton", [base] { base->FishingFirstPage(false); });
  // Regen comes last here, at index 4, whereas the choose page's totals have it at index 2.
  const char* stats[] = {"Power", "Health", "Combo", "Stun", "Regen"};
  for (std::size_t i = 0; i < std::size(stats); ++i)
    b.Bind(e + "/Stats/" + stats[i], Field(base, &B::_enemystats, i));
  b.Bind(e + "/RewardsTitle", Field(base, &B::_fishingOduller));
  b.Bind(e + "/Crystal/Value", Field(base, &B::_enemyCrystalReward));
  // Slot 0 of the pair is the start button and slot 1, bound below, is the countdown block.
  b.Bind(e + "/StartButton", Field(base, &B::_fishingStartveNormal, 0));
  b.Bind(e + "/StartButton/Text", Field(base, &B::_fishingStart));
  b.OnClick(e + "/StartButton", [base] { base->FishingBaslat(false); });
  b.Bind(e + "/Countdown", Field(base, &B::_fishingStartveNormal, 1));
  b.Bind(e + "/Countdown/Time", Field(base, &B::Fishing_countdownText));
  // During the cooldown the start asks for the skip advert.
  b.OnClick(e + "/Countdown/SkipButton", [base] { base->FishingBaslat(false); });
  b.Bind(e + "/Countdown/SkipButton/Text", Field(base, &B::_fishingreklamizle));
}

void ChoosePage(PageBinder& b, const PageTargets& t, C* seats, B* base) {
  const std::string w = "Choose/Window";
  b.Bind("Choose", Field(seats, &C::_operasyonChoosePage));
  b.Bind(w + "/Title", Field(seats, &C::_title));
  b.Bind(w + "/Subtitle", Field(seats, &C::_subtitle));
  b.OnClick(w + "/CloseButton", [seats] { seats->CloseChoosePage(); });
  b.Bind(w + "/Seats/Marker", Field(seats, &C::_seciliolanyerigoster));
  const char* totals[] = {"Power", "Health", "Regen", "Combo", "Stun"};
  for (std::size_t i = 0; i < std::size(totals); ++i)
    b.Bind(w + "/Totals/" + totals[i] + "/Value", Field(seats, &C::_datalarsiraylaChoosealani, i));
  // The two blocks fill separate arrays, but their clicks call the same method with the same seat
  // numbers, 0 to 3.
  Seats(b, "Seats", seats, &C::_seatButtons, &C::_seaticonskarakter);
  Seats(b, w + "/Seats", seats, &C::_seatButtons_sayfa, &C::_seaticonskarakter_sayfa);
  b.Bind("Seats/Hint", Field(seats, &C::_showsecondone));
  ChooseRows(b, t, seats, base);
}

void Battle(PageBinder& b, F* battle) {
  // Both sides share one layout, so each tuple gives a path prefix and then the members in the
  // order of the names above. A new part has to be added to both tuples and to the names at the
  // same position.
  for (const auto& [side, caption, bar, follower, pool, attack] :
       {std::tuple{"Battle/Player", &F::_player, &F::_playerSlider, &F::_playerSliderFollower,
                   &F::_hpkacplayer, &F::_damageNedirPlayer},
        std::tuple{"Battle/Enemy", &F::_enemy, &F::_enemySlider, &F::_enemySliderFollower,
                   &F::_hpkacenemy, &F::_damageNedirEnemy}}) {
    // The prefix is a plain C string, and it must become a std::string before the + below can join
    // it to a literal.
    const std::string s = side;
    b.Bind(s + "/Caption", Field(battle, caption));
    b.Bind(s + "/Bar", Field(battle, bar));
    b.Bind(s + "/Follower", Field(battle, follower));
    b.Bind(s + "/Pool", Field(battle, pool));
    b.Bind(s + "/Attack/Value", Field(battle, attack));
  }
  b.Bind("Battle/StopButton", Field(battle, &F::_pausebtn));
  b.OnClick("Battle/StopButton", [battle] { battle->SavasiDurdur(); });
  b.Bind("Battle/Won/Text", Field(battle, &F::_kazandik));
}

// The world of the area, and what links it to the page's components.
void World(PageBinder& b, const PageTargets& t, B* base, C* seats, F* battle) {
  // The world is made only for a page that is really being built. Past this point base, seats and
  // battle are used without a test, so the page needs its root and its Battle element.
  if (!b.building() || !t.pages || !t.operationLooks || !t.operations) return;
  engine::Object* parent = t.pages->OperationsOBJ.get();
  const OperationArea area =
      scene_parts::BuildOperationArea(parent->world(), parent, *t.operationLooks, *t.operations,
                                      OperationLayer(t.pages->_OperasyonCulling));
  base->_sahneOperateAnimator = area.animator;
  base->_yerAnim = area.ground;
  base->_arabaDuman = area.smoke;
  base->ayarliSavas = t.operations->ayarliSavas;
  for (std::size_t i = 0; i < 4; ++i) {
    // The seats and the battle hold the same four places, so a model put on a seat stands where
    // the battle looks for the player's side.
    seats->_oturmaYerleri[i] = area.seats[i];
    battle->_PlayerCharsParent[i] = area.seats[i];
    battle->_EnemyCharsParent[i] = area.enemySeats[i];
    battle->EnemyTypes[i] = area.enemies[i];
    // The unit component is looked for on the third child, so an enemy needs at least three
    // children in that order.
    if (KomutanKontrol* unit = area.enemies[i]->GetChild(2)->GetComponent<KomutanKontrol>())
      unit->_savasSahnesi = battle;
  }
  battle->_EnemyCharsRoot = area.enemySeatsRoot;
  battle->EnemyPool = area.enemyPool;
  battle->_OperationArea = area.backdrops;
  battle->_LootArea = area.digArea;
  engine::Handle<F> scene(battle);
  // This function is kept and called after World has returned, so it captures its own copy of the
  // model maker, not the local area, and holds the battle through a handle. Each model it makes
  // gets the link to the battle that the enemies got above.
  seats->_modelYap = [make = area.commanderModel, scene](Object* place, const kart&) {
    Object* model = make(place);
    if (auto* unit = model->GetChild(2)->GetComponent<KomutanKontrol>())
      unit->_savasSahnesi = scene;
    return model;
  };
  auto* bridge = area.root->AddComponent<BalikciEventAnimator>();
  bridge->_baliktut = base;
  bridge->_fishing = battle;
  bridge->_animator = area.animator;
  if (Object* won = b.Element("Battle/Won")) {
    // Battle needs no test of its own here, since its child Won was just found. The component sits
    // on Battle and has Won as its target.
    auto* shows = b.Element("Battle")->AddComponent<AnimatorStateShows>();
    shows->animator = area.animator;
    shows->state = "Base Layer.BizKazandik";
    shows->target = won;
  }
}

}  // namespace

void Operations(PageBinder& b, const PageTargets& t) {
  Object* root = b.Element("");
  // The seats load before the base sums them up.
  C* seats = root ? root->AddComponent<C>() : nullptr;
  B* base = root ? root->AddComponent<B>() : nullptr;
  // The battle component lives on the Battle element, while the seats and the base share the
  // page's root.
  Object* battleObject = b.Element("Battle");
  F* battle = battleObject ? battleObject->AddComponent<F>() : nullptr;
  b.Bind("", Field(t.pages, &PageReferences::Operations));
  if (base) {
    base->_fishingScene = battle;
    base->_ads = t.rewards;
    base->_pageref = t.pages;
    if (t.pages) base->OperationsOBJ = t.pages->OperationsOBJ;
    // The link runs both ways: the base holds the adverts manager, and the manager holds the base.
    if (t.rewards) t.rewards->_operasyon = base;
  }
  if (seats) {
    seats->_baliktut = base;
    if (t.cards) seats->_kartlarHiyerarchy = t.cards->gameObject();
    if (t.cardContent) seats->_typebacks = t.cardContent->cardBacks;
  }
  if (battle) {
    battle->_balikTut = base;
    battle->_SavastaykenKapat = {b.Element("Info"), b.Element("Buttons")};
  }
  Base(b, base);
  ChoosePage(b, t, seats, base);
  Battle(b, battle);
  pvp_pages::PvpBattle(b, battle);
  DigAndRewards(b, t, base);
  // World comes after the links above because it fills in the same three components and hands them
  // to the objects it creates.
  World(b, t, base, seats, battle);
}

}  // namespace operation_pages
