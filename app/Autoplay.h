#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/AutoplayAdverts.h"
#include "app/AutoplayOffers.h"
#include "engine/Engine.h"
#include "engine/ui/TapDriver.h"

class kart;
namespace autoplay {
// On screen: the interface item `id` is shown and takes taps.
bool OnScreen(const std::string& id);
// On screen and taking taps (not greyed out).
bool Usable(const std::string& id);
// On screen and not covered (the loading cover lies over everything while the shop boots).
bool Reachable(engine::World& world, const char* id);
}  // namespace autoplay

// A simple greedy player for tests and benchmarks. It plays only through what a player touches:
// it drags the camera to bring an object of the world on screen, taps the object to open its
// page, and taps the page's buttons and its close button. Once a second it buys what grows its
// customers' way through the shop (builds, evolves, staff, desks, parking, the bus, speed), the
// cheapest first, saving for it and meanwhile buying only levels that cost little beside it
// (autoplay::NextPurchase). An offer whose page shows its price as "MAX", or
// does not show its button, is not offered; the player remembers that while the offer stays the
// same. Before anything else it answers what the game asks: it accepts the privacy notice, rates
// on the rating page (closing it once it can when rating opened nothing) and presses the review
// button. Once its first station stands it looks through the settings menu, switching each switch
// off and on again. Whenever its collection allows, it opens the commander page from the bottom
// bar and levels every card it can afford, and the equipment page to wear the best piece of each
// slot and burn the slot's other pieces into it; before that it opens every card chest and
// equipment chest it holds from the head-up display. Before it buys, it takes the advert offers
// that are out (it watches their adverts to the end), and with `marketPurchases` it removes adverts
// in the market when the offers panel offers it. Whenever it owns cards, it seats its best cards in
// the operation area's squad, and fights a PvE battle there whenever the base allows it (a
// commander in the first seat, the four dig slots filled, no cooldown); after a lost battle the
// same squad tries again only some minutes later. When the offline-earnings panel shows it collects
// (twice through the advert while there is time to watch it); it spends its crystals on the
// cheapest permanent upgrades and uses the bonus tokens it holds. Whenever the order board has
// offers it accepts the one that pays the most (watching the advert the advert offer asks for) and
// collects it once every unit is in; whenever its crystals buy a step of the office furniture,
// it buys the cheapest one on the office page; and while the conquest or radar event is live it
// opens its page from the head-up display to claim the stages, task tiers and ladder steps it
// can; while the ladder or police event is live it takes their coins in the shop, spends the
// material on the event's page and collects the free rows it unlocked. Whenever the shooting range
// is ready it plays a round. Once its first station stands it collects the zone's mini-quest when
// its banner offers it, the missions the board shows complete and their big reward, and the daily
// and online gifts that are due. When PvP is on and the player records are online, it chooses a PvP
// name once and, with a ticket, fights the first nearby opponent and spins the win wheel after a
// win. Once the zone's sales target is met it moves on to the next age from the age page. When
// the hint circle shows over a head-up button, it taps there and closes the page that opens. In
// the first shop's tutorial it presses the speech box's continue button and taps what the hands
// point at, before anything else it would do.
class Autoplay {
 public:
  struct Purchase {
    std::string what;
    double price = 0;
    double moneyBefore = 0;
  };

  // `runFrame` runs one frame of `frameSeconds` of game time.
  Autoplay(engine::World& world, double frameSeconds, std::function<void()> runFrame);
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // Plays this much game time, in whole frames. No purchase starts in the last seconds, so that
  // no tap or drag is cut off at the end.
  void Play(double seconds);

  // Buy in the market where a page offers it (the headless market answers as its flag says).
  void set_marketPurchases(bool buys) { marketPurchases_ = buys; }

  const std::vector<Purchase>& purchases() const { return purchases_; }
  // Advert offers taken (their rewards are the game's to count).
  int advertsTaken() const { return adverts_; }
  // Taps that did not reach their target: a covered point, a button that was not interactable.
  int missedTaps() const { return missed_; }

 private:
  // A page's opening animation, before its buttons are tapped.
  static constexpr double kPageOpening = 0.3;
  // After a page closes (and the camera flies back), the world takes taps again.
  static constexpr double kAfterClose = 0.6;
  // The longest an advert plays (the stand-in's five seconds, and a margin).
  static constexpr double kAdvertPlays = 8;

  // Runs one frame unless the time given to Play is used up.
  bool Frame();
  bool Wait(double seconds);
  bool WaitFor(const std::function<bool()>& done, double timeoutSeconds);

  void Turn();
  // Answers a notice or prompt that is up; false when none is.
  bool AnswerPrompts();
  // Looks through the settings menu; false while its button cannot be reached.
  bool VisitSettings();
  bool TapAndWait(const std::string& id, double seconds);
  // Buys what autoplay::NextPurchase chooses of the offers out.
  void PurchaseTurn();
  bool OnPage(const autoplay::PageDoor& door) const;
  bool Open(const autoplay::PageDoor& door);
  void CloseOpenPage();
  bool CloseStrayPage();
  void Buy(const autoplay::Offer& chosen);
  // Takes the first advert offer out; false when none is.
  bool TakeAdvert();

  std::optional<engine::Vec2> ScreenPoint(const engine::Object& object) const;
  bool InSafeArea(engine::Vec2 p) const;
  bool Tappable(const engine::Object& object, engine::Vec2 p) const;
  bool BringIntoView(const engine::Object& object);
  bool Drag(const engine::Object& object);
  // Where a drag along `way` may start, nearest the middle of the screen.
  std::optional<engine::Vec2> DragStart(engine::Vec2 way) const;

  // The hint circle (AutoplayHints.cpp): a tap where it sits and the page that opens closed;
  // false when it shows nowhere the player knows.
  bool HintTurn();
  bool TutorialTurn();
  bool TapHand(const engine::Handle<engine::Object>& hand);
  bool TapPointedAt(const engine::Object& target);
  // The progression's panel and pages (AutoplayProgression.cpp); false when there was nothing
  // to do.
  bool ProgressionTurn();
  bool CollectOffline();
  bool BuyPermanents();
  bool UseTokens();
  // Opens a page by its head-up display button and waits until its close button shows.
  bool OpenFromHud(const char* button, const char* close);
  // The order board and the office (AutoplayOrders.cpp); false when there was nothing to do.
  bool OrdersTurn();
  bool OfficeTurn();
  // The extra-cash pop-up and the shop's crystal purchases (AutoplayShop.cpp); false when there
  // was nothing to do.
  bool ShopTurn();
  // The VIP offer that follows the offline collect: bought when the player buys in the market,
  // closed otherwise; false when it is not showing.
  bool AnswerVipOffer();
  // The starter offer's page, opened from its button or by itself: bought when the player buys in
  // the market, closed otherwise.
  bool AnswerStarterOffer();
  // The mini-quests, missions and daily and online gifts (AutoplayRetention.cpp); false when there
  // was nothing to do.
  bool RetentionTurn();
  bool CollectMiniQuest();
  bool CollectMissions();
  bool ClaimGifts();

  // The shooting range (AutoplayRange.cpp): one round while the range is ready; false when it
  // is not.
  bool RangeTurn();
  // The chest pages (AutoplayChests.cpp): every chest held is opened; false when none is.
  bool ChestTurn();
  bool ChestButtonReachable() const;
  void OpenChests(const std::string& button, const std::string& page, const std::string& chest,
                  const std::string& confirm, double betweenTaps);
  // The collection's pages (AutoplayCollection.cpp); false when there was nothing to do.
  bool CollectionTurn();
  void LevelCards();
  void DressAndFuse();
  void DressSlot(int slot);
  void FuseSlot(int slot);
  // The operation area's squad and battles (AutoplayOperations.cpp); false when there was nothing
  // to do.
  bool OperationTurn();
  void SeatSquad(const std::vector<kart*>& squad);
  // Picks `card` on the choose page of `seat`; false when the pick did not happen.
  bool PickInSeat(int seat, const kart* card);
  // Whether play has time, after `before` seconds, for a pick in a seat and the way out.
  bool TimeToPick(double before) const;
  void FightBattle(const std::string& squadState);
  // The operation base's own economy (AutoplayDig.cpp): digs while there are shovels (keeping
  // better pieces), claims the free shovels, upgrades the shovel, and opens the post-battle
  // chest; false when there was nothing to do.
  bool DigTurn();
  void DigWhileShovelsLast();
  void ShovelPage();
  // Closes the pass page when it pops up, and answers the chest choice after a won battle.
  void CloseOperationPopUps();
  // Whether the bottom bar's operations button can be tapped; a visit taps it, waits for the
  // base, runs `inside` and leaves the base again (AutoplayOperations.cpp).
  bool OperationBaseReachable();
  void VisitOperationBase(const std::function<void()>& inside);
  void OpenPostBattleChest();
  // The live events' pages (AutoplayEvents.cpp): claims the conquest stages and the radar tiers
  // and steps it can; false when there was nothing to claim.
  bool EventsTurn();
  bool ConquestTurn();
  // Opens the event chests held, buying one with crystals when none is held, while the chest
  // event is live (AutoplayEventChest.cpp); false when there was nothing to do.
  bool EventChestTurn();
  bool RadarTurn();
  // The ladder and police events (AutoplayCoinEvents.cpp): takes their coins in the shop, spends
  // the material on their pages and collects the free rows unlocked; false when there was nothing
  // to do.
  bool CoinEventsTurn();
  bool CoinsTurn();
  bool CoinPageTurn(bool ladder);
  // Taps an item of the interface and waits until `shows` is on screen; false (counted as a
  // missed tap when it did not land) otherwise.
  bool TapAndWait(const std::string& id, const std::string& shows);
  // Taps a page's close button and waits until it is gone.
  bool CloseWith(const std::string& close);
  // Drags the scroll view `scroll` until the element `id` lies wholly inside it.
  bool ScrollIntoView(const std::string& scroll, const std::string& id);
  // The crystal bank under the station page's upgrades (AutoplayBank.cpp): its purchase view
  // looked at once it is full, and the bank bought there when the player buys in the market;
  // false when there was nothing to do.
  bool BankTurn();
  // The age page (AutoplayAge.cpp): once the zone's sales target is met, moves to the next age's
  // shop and waits until it has booted; false when the target is not met or no further age exists.
  bool AgeTurn();
  // The PvP page (AutoplayPvp.cpp): a name chosen, a fight with the first nearby opponent while
  // tickets last, the win wheel spun; false when there was nothing to do.
  bool PvpTurn();
  void TypeName(const std::string& name);
  void SpinWheel();

  engine::World& world_;
  double frameSeconds_;
  std::function<void()> runFrame_;
  engine::TapDriver driver_;
  long long framesLeft_ = 0;
  autoplay::PageDoor open_;
  std::set<std::string> notOffered_;
  std::vector<Purchase> purchases_;
  int missed_ = 0;
  // The collection as it stood after a turn on its pages that changed nothing: not tried again
  // while it stays so.
  std::string collectionTried_;
  // The chest stocks as they stood after a turn on the chest pages that opened none.
  std::string chestsTried_;
  bool settingsVisited_ = false;
  // The crystals held when the permanent upgrades were last looked at with none affordable.
  int permanentsTriedWith_ = -1;
  // The crystals held when the shop was last visited.
  int shopTriedWith_ = -1;
  // The crystals held when a token was last bought on the bonus page.
  int tokensTriedWith_ = -1;
  bool starterTried_ = false;
  bool bankLooked_ = false;
  bool marketPurchases_ = false;
  int adverts_ = 0;
  // The squad of the last lost battle, and when it was lost (in frames left to play).
  std::string lostSquad_;
  long long lostAtFrame_ = 0;
  // The squad of the last visit to the base that seated or fought nothing, and when it ended (in
  // frames left to play).
  std::string idleSquad_;
  long long idleAtFrame_ = 0;
  // When the last dig turn ended (in frames left to play; 0 before the first).
  long long dugAtFrame_ = 0;
  // When the last PvP turn ended (in frames left to play); none yet: -1.
  long long pvpAtFrame_ = -1;
  // The frame count left when the tutorial's hand began to wait for its target.
  long long handWaitFrom_ = -1;
};
