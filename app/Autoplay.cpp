#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "app/AutoplayChoice.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"

using autoplay::Offer;
using autoplay::PageDoor;
using engine::Input;
using engine::PointerAction;
using engine::Ui;
using engine::Vec2;

namespace {

constexpr double kTurnSeconds = 1;
// The operation base is left, not closed.
constexpr std::string_view kLeaveBase = "Operations/Buttons/LeaveButton";
// A turn that took longer than a second is followed by the next after this much: a page updates
// its prices and buttons a moment after a purchase.
constexpr double kBetweenTurns = 0.25;
// No purchase starts with less game time than this left.
constexpr double kTurnReserve = 5;
constexpr double kPageShowsWithin = 1;
// The longest the market takes to answer.
constexpr double kMarketAnswers = 2;

// The part of the screen a player taps the world in, as fractions of its width and height: clear
// of the wallet and the top buttons, the side buttons and the bottom bar.
constexpr float kSafeLeft = 0.13f, kSafeRight = 0.83f, kSafeBottom = 0.17f, kSafeTop = 0.8f;
// Where a drag brings its object.
constexpr Vec2 kViewCentre{0.48f, 0.5f};
// A drag: the finger moves over this many frames, then wiggles a pixel a frame (the camera
// follows a moving finger only) until the object has followed it, for at most this long.
constexpr int kStrokeFrames = 12;
constexpr double kFollowSeconds = 2.5;
constexpr float kLongestStroke = 0.45f;  // of the screen's height
constexpr int kMostStrokes = 4;
// After a drag the camera's guard against taps lapses.
constexpr double kAfterDrag = 0.5;

float Length(Vec2 v) {
  return std::hypot(v.x, v.y);
}

Vec2 Scaled(Vec2 fraction) {
  const Vec2 screen = Ui::screenSize();
  return {fraction.x * screen.x, fraction.y * screen.y};
}

bool ReadsMax(const engine::InteractiveItem& item) {
  const engine::Button* button = item.button.get();
  const engine::Object* price = button ? button->gameObject()->Find("Price") : nullptr;
  const engine::Label* label = price ? price->GetComponent<engine::Label>() : nullptr;
  return label && label->plainText() == "MAX";
}

}  // namespace

Autoplay::Autoplay(engine::World& world, double frameSeconds, std::function<void()> runFrame)
    : world_(world),
      frameSeconds_(frameSeconds),
      runFrame_(std::move(runFrame)),
      driver_(world, [this] { Frame(); }) {}

void Autoplay::Play(double seconds) {
  framesLeft_ = std::llround(seconds / frameSeconds_);
  const auto framesPerTurn = std::llround(kTurnSeconds / frameSeconds_);
  const auto reserve = std::llround(kTurnReserve / frameSeconds_);
  const auto between = std::llround(kBetweenTurns / frameSeconds_);
  long long untilTurn = framesPerTurn;
  while (framesLeft_ > 0) {
    if (untilTurn > 0 || framesLeft_ < reserve) {
      Frame();
      --untilTurn;
      continue;
    }
    const long long before = framesLeft_;
    Turn();
    untilTurn = std::max(framesPerTurn - (before - framesLeft_), between);
  }
}

bool Autoplay::Frame() {
  if (framesLeft_ <= 0) return false;
  --framesLeft_;
  runFrame_();
  return true;
}

bool Autoplay::Wait(double seconds) {
  for (auto n = std::llround(seconds / frameSeconds_); n > 0; --n)
    if (!Frame()) return false;
  return true;
}

bool Autoplay::WaitFor(const std::function<bool()>& done, double timeoutSeconds) {
  for (auto n = std::llround(timeoutSeconds / frameSeconds_); n > 0; --n) {
    if (done()) return true;
    if (!Frame()) return false;
  }
  return done();
}

void Autoplay::Turn() {
  if (AnswerPrompts()) return;
  // What the game shows at the start comes before the tutorial's path.
  if (CollectOffline() || TutorialTurn()) return;
  if (BankTurn()) return;
  if (AgeTurn()) return;
  if (HintTurn()) return;
  if (ProgressionTurn()) return;
  if (RangeTurn()) return;
  if (RetentionTurn()) return;
  if (ChestTurn()) return;
  if (CollectionTurn()) return;
  if (PvpTurn()) return;
  if (OperationTurn()) return;
  if (DigTurn()) return;
  if (EventsTurn()) return;
  if (CoinEventsTurn()) return;
  if (EventChestTurn()) return;
  if (!settingsVisited_ && !MusteriHizmetleri::Urunler.empty() && VisitSettings()) return;
  if (TakeAdvert()) return;
  if (OrdersTurn() || OfficeTurn()) return;
  if (ShopTurn()) return;
  PurchaseTurn();
}

void Autoplay::PurchaseTurn() {
  std::vector<Offer> offers = autoplay::CurrentOffers(world_);
  std::erase_if(offers, [this](const Offer& o) { return notOffered_.contains(o.what); });
  const std::optional<Offer> next = autoplay::NextPurchase(offers, GameManager::Para);
  if (!next) {
    CloseOpenPage();
    return;
  }
  const Offer& chosen = *next;
  if (!OnPage(chosen.door)) {
    CloseOpenPage();
    if (!Open(chosen.door)) return;
  }
  Buy(chosen);
}

bool Autoplay::CloseStrayPage() {
  for (const engine::InteractiveItem& item : Ui::interactiveItems()) {
    const bool closes = item.id.ends_with("/CloseButton") || item.id == kLeaveBase;
    if (closes && autoplay::Reachable(world_, item.id.c_str()))
      return TapAndWait(std::string(item.id), kAfterClose);
  }
  return false;
}

bool Autoplay::OnPage(const PageDoor& door) const {
  return open_.opener && open_.opener == door.opener && Ui::FindItem(door.closeButton);
}

bool Autoplay::Open(const PageDoor& door) {
  const engine::Object* opener = door.opener.get();
  if (!opener || !BringIntoView(*opener)) return false;
  if (!driver_.TapWorld(*opener).delivered) {
    ++missed_;
    return false;
  }
  // The click guard may keep the page shut (a tap too soon after the last page closed).
  const std::string shown = door.closeButton;
  if (!WaitFor([&shown] { return Ui::FindItem(shown) != nullptr; }, kPageShowsWithin)) return false;
  open_ = door;
  return Wait(kPageOpening);
}

void Autoplay::CloseOpenPage() {
  if (!open_.opener) return;
  const std::string close = open_.closeButton;
  // A page may have closed itself (the station page does after a build).
  if (!Ui::FindItem(close)) {
    open_ = {};
    return;
  }
  // A pop-up over the page is answered first; the page stays the player's to close after it.
  if (!autoplay::Reachable(world_, close.c_str())) return;
  open_ = {};
  if (!driver_.TapItem(close).delivered) {
    ++missed_;
    return;
  }
  WaitFor([&close] { return Ui::FindItem(close) == nullptr; }, kPageShowsWithin);
  Wait(kAfterClose);
}

void Autoplay::Buy(const Offer& chosen) {
  // Read the open page again: what it shows once open is what counts (a page loads some of its
  // values when it is first shown).
  const std::vector<Offer> now = autoplay::CurrentOffers(world_);
  const auto offer = std::find_if(now.begin(), now.end(), [&chosen](const Offer& o) {
    return o.door.opener == chosen.door.opener && o.button == chosen.button;
  });
  if (offer == now.end()) return;
  const engine::InteractiveItem* item = Ui::FindItem(offer->button);
  if (!item || (offer->priceLabel && ReadsMax(*item))) {
    notOffered_.insert(offer->what);
    return;
  }
  if (offer->price > GameManager::Para) return;
  // A tap takes two frames: one cut off by the end of play reaches nothing.
  if (framesLeft_ < 2) return;
  // A pop-up over the page is answered first.
  if (!autoplay::Reachable(world_, offer->button.c_str())) return;
  const double before = GameManager::Para;
  if (!driver_.TapItem(offer->button).delivered) {
    ++missed_;
    return;
  }
  purchases_.push_back({offer->what, offer->price, before});
}

bool Autoplay::TakeAdvert() {
  const std::optional<autoplay::AdvertOffer> advert = autoplay::CurrentAdvert(world_);
  // An advert is taken only with the time to watch it to its end.
  const double needs = kAfterClose + kPageShowsWithin + kPageOpening + kAdvertPlays + kAfterClose;
  if (!advert || framesLeft_ < std::llround(needs / frameSeconds_)) return false;
  // An icon under a pop-up waits until the pop-up is answered.
  if (!advert->opener && !autoplay::Reachable(world_, advert->icon.c_str())) return false;
  CloseOpenPage();
  const engine::Object* opener = advert->opener.get();
  if (opener && !BringIntoView(*opener)) return false;
  const bool opened =
      opener ? driver_.TapWorld(*opener).delivered : driver_.TapItem(advert->icon).delivered;
  if (!opened) {
    ++missed_;
    return false;
  }
  const std::string button = advert->button;
  if (!WaitFor([&button] { return Ui::FindItem(button) != nullptr; }, kPageShowsWithin)) {
    return false;
  }
  if (!Wait(kPageOpening)) return false;
  if (marketPurchases_ && Ui::FindItem(autoplay::kRemoveAdverts)) {
    if (!driver_.TapItem(autoplay::kRemoveAdverts).delivered) ++missed_;
    const auto answered = [] {
      const engine::InteractiveItem* get = Ui::FindItem(autoplay::kRemoveAdverts);
      return !engine::Find("SandboxMarket") && (!get || get->interactable);
    };
    WaitFor(answered, kMarketAnswers);
  }
  if (!driver_.TapItem(button).delivered) {
    ++missed_;
    return false;
  }
  ++adverts_;
  // A page the offer left open (an advert refused, a video that paid nothing) is closed.
  if (!WaitFor(autoplay::AdvertDone, kAdvertPlays) && Ui::FindItem(advert->closeButton) &&
      !driver_.TapItem(advert->closeButton).delivered)
    ++missed_;
  return Wait(kAfterClose);
}

std::optional<Vec2> Autoplay::ScreenPoint(const engine::Object& object) const {
  const auto* collider = object.GetComponent<engine::BoxCollider>();
  const engine::Camera* camera = engine::Camera::main(world_);
  if (!collider || !camera) return std::nullopt;
  const engine::Vec3 s = camera->WorldToScreenPoint(collider->worldCenter());
  if (s.z < 0) return std::nullopt;
  return Vec2{s.x, s.y};
}

bool Autoplay::InSafeArea(Vec2 p) const {
  const Vec2 low = Scaled({kSafeLeft, kSafeBottom});
  const Vec2 high = Scaled({kSafeRight, kSafeTop});
  return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
}

bool Autoplay::Tappable(const engine::Object& object, Vec2 p) const {
  if (Ui::HitTest(world_, p)) return false;
  const auto hit = Ui::RaycastWorld(world_, p);
  return hit && hit->collider && hit->collider->gameObject() == &object;
}

bool Autoplay::BringIntoView(const engine::Object& object) {
  for (int stroke = 0; stroke <= kMostStrokes; ++stroke) {
    const auto p = ScreenPoint(object);
    if (!p) return false;
    // Something over the object (a page, a pop-up, the loading cover) is not dragged away.
    if (InSafeArea(*p)) return Tappable(object, *p);
    // The tutorial's camera does not follow a finger.
    if (stroke == kMostStrokes || CameraHandler::OzgurceGezemez || !Drag(object)) return false;
  }
  return false;
}

bool Autoplay::Drag(const engine::Object& object) {
  const Vec2 from = *ScreenPoint(object);
  Vec2 way = Scaled(kViewCentre) - from;
  const float longest = kLongestStroke * Ui::screenSize().y;
  if (const float length = Length(way); length > longest) way = way * (longest / length);
  // The finger goes down on open ground (no button, no object of the world) and its whole stroke
  // stays on the screen; a stroke that does not fit is made shorter.
  std::optional<Vec2> start = DragStart(way);
  for (int shorter = 0; shorter < 2 && !start; ++shorter) {
    way = way * 0.5f;
    start = DragStart(way);
  }
  if (!start) return false;

  Vec2 finger = *start;
  Input::FeedPointer(0, PointerAction::Down, finger);
  Frame();
  for (int k = 1; k <= kStrokeFrames; ++k) {
    finger = *start + way * (static_cast<float>(k) / kStrokeFrames);
    Input::FeedPointer(0, PointerAction::Move, finger);
    Frame();
  }
  const Vec2 goal = from + way;
  const float near = 0.02f * Ui::screenSize().y;
  for (auto n = std::llround(kFollowSeconds / frameSeconds_); n > 0; --n) {
    const auto p = ScreenPoint(object);
    if (!p || Length(*p - goal) < near) break;
    const Vec2 wiggle{n % 2 ? 1.f : -1.f, 0};
    Input::FeedPointer(0, PointerAction::Move, finger + wiggle);
    Frame();
  }
  Input::FeedPointer(0, PointerAction::Up, finger);
  Frame();
  return Wait(kAfterDrag);
}

std::optional<Vec2> Autoplay::DragStart(Vec2 way) const {
  const Vec2 screen = Ui::screenSize();
  const float margin = 0.05f * screen.x;
  auto onScreen = [&](Vec2 p) {
    return p.x >= margin && p.x <= screen.x - margin && p.y >= margin && p.y <= screen.y - margin;
  };
  const Vec2 middle = Scaled(kViewCentre) - way * 0.5f;
  std::vector<Vec2> starts;
  const float step = 0.06f * screen.x;
  for (float y = margin; y <= screen.y - margin; y += step)
    for (float x = margin; x <= screen.x - margin; x += step)
      if (onScreen(Vec2{x, y} + way)) starts.push_back({x, y});
  std::sort(starts.begin(), starts.end(),
            [&middle](Vec2 a, Vec2 b) { return Length(a - middle) < Length(b - middle); });
  for (Vec2 p : starts)
    if (!Ui::RaycastWorld(world_, p) && !Ui::HitTest(world_, p)) return p;
  return std::nullopt;
}
