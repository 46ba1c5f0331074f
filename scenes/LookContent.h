#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"
#include "engine/nav/NavFloor.h"
#include "engine/render/Icons.h"
#include "engine/render/Shape.h"
#include "engine/ui/Color.h"
#include "engine/ui/PageFile.h"

// One shape of a look, in the space of the object that carries it. `at` is the middle of the
// base of a box or a cylinder, the centre of a disc or an icon. A customer's shape may take its
// colour from the customer's drawn skin instead (`paint`), a car's from the car's paint.
struct ShapeLook {
  enum class Paint { Fixed, Shirt, Skin, Car };
  engine::Shape::Kind kind = engine::Shape::Kind::Box;
  engine::Vec3 size;
  engine::Vec3 at;
  engine::Color color;
  std::string icon;  // Kind::Icon; empty: the icon of the station that carries the look
  Paint paint = Paint::Fixed;
};
using Look = std::vector<ShapeLook>;

// A panel standing in the world (a world-space canvas that faces the camera): its middle stands
// at `at` from its object, it is `size` canvas units big, each canvas unit `scale` world units,
// and it is filled with `sprite` tinted by `color`.
struct PanelLook {
  engine::Vec3 at;
  engine::Vec2 size;
  float scale = 0.01f;
  std::string sprite;
  engine::Color color;
};

// An element on a panel: `size` canvas units, its middle `at` from the panel's middle.
struct ElementLook {
  engine::Vec2 size;
  engine::Vec2 at;
};

// A text on a panel.
struct TextLook {
  ElementLook box;
  float fontSize = 0;
  engine::Color color;
};

// A product station: before and after its build, each counter (for a rental station, each rental
// vehicle), and its two affordability markers. The price tag stands over the unbuilt station.
struct StationLook {
  Look unbuilt;
  Look built;
  Look counter;
  Look helicopter;  // rental vehicles that fly; rental stations only
  Look upgradeMarker;
  Look buyMarker;
  PanelLook price;
  TextLook priceText;
};

// The speech bubble over a customer: its panel, the face drawn beside the text, and the text.
struct BubbleLook {
  PanelLook panel;
  ElementLook face;
  TextLook text;
  std::vector<std::string> happy;  // icons; one of them is drawn for a happy bubble
  std::vector<std::string> sad;    // as many, for an angry one
};

// A customer: the body with its paint, the hats one of which it wears, the smile and frown of
// its face, the products it carries, the money it pays, its order balloon with the icon of the
// station it wants, and its speech bubble.
struct CustomerLooks {
  // The body's skin is drawn as a column of 7 shirts and a row of 4 skin tones.
  static constexpr std::size_t kShirts = 7;
  static constexpr std::size_t kSkins = 4;
  static constexpr std::size_t kCarried = 3;
  Look body;
  std::vector<engine::Color> shirts;
  std::vector<engine::Color> skins;
  std::vector<Look> hats;
  Look smile;
  Look frown;
  std::vector<Look> carried;  // one for each carried-product slot
  Look money;
  PanelLook order;
  ElementLook orderIcon;
  BubbleLook bubble;
};

// A progress bar standing in the world over its object: its middle at `at`, `size` canvas units
// (100 to the metre), filled with `fill`.
struct BarLook {
  engine::Vec3 at;
  engine::Vec2 size;
  engine::Color fill;
};

// A label on a panel standing in the world.
struct LabelPanelLook {
  PanelLook panel;
  TextLook text;
};

// How customers arrive: the bus, the shelter beside the point its customers step off at, the
// cars (their painted shapes take one of `carPaints`, car after car), a parking place for sale
// and bought, the kerb at a bay's back, and the bar over a riding rental vehicle.
struct ArrivalLooks {
  Look bus;
  Look busStop;
  Look car;
  std::vector<engine::Color> carPaints;
  Look placeForSale;
  Look placeBought;
  Look kerb;
  BarLook rentalBar;
};

// The staff: the manager, the other hired employees and a slot not hired yet; an employee's
// preparation bar, the price over the product it carries, where it holds the product, the glow of
// a perfect sale and the coin of a sale (also a desk's); a cash desk, its cashier, a closed desk,
// the floor under every desk, a queue slot, the service spot, the desk's service bar and its
// payment labels; and the tip pop-up with its title and amount.
struct StaffLooks {
  Look manager;
  Look employee;
  Look vacant;
  BarLook employeeBar;
  LabelPanelLook price;
  engine::Vec3 carriedAt;
  Look perfect;
  Look coin;
  Look desk;
  Look cashier;
  Look closedDesk;
  Look deskFloor;
  Look queueSlot;
  Look serviceSpot;
  BarLook deskBar;
  LabelPanelLook payment;
  PanelLook tip;
  TextLook tipTitle;
  TextLook tipAmount;
};

// Something of the scenery that wanders on the water: its look, where it starts, and the middle
// of the area it wanders in (the wide area of a person when `insandir`).
struct WandererLook {
  Look look;
  engine::Vec3 start;
  engine::Vec3 area;
  bool insandir = false;
  float speed = 0;
  float radius = 0;
};

// A ship that sails once from `from` to `to` on the water and stays there.
struct ShipLook {
  Look look;
  engine::Vec3 from;
  engine::Vec3 to;
  float speed = 0;
  float radius = 0;
};

// What sets one age's shop apart around its stations: the colours of the land, the shop floor,
// its walls and the tree crowns, and the props that stand outside the shop (in world space).
struct AgeSceneryLook {
  engine::Color ground;
  engine::Color floor;
  engine::Color walls;
  engine::Color trees;
  Look props;
};

// The harbour: the water the scenery's agents move on (added to every shop floor as an area of
// its own, out of the customers' reach) and what moves there; and the look of each age's
// surroundings, in age order.
struct SceneryLooks {
  engine::NavRect water;
  std::vector<WandererLook> wanderers;
  std::vector<ShipLook> ships;
  std::vector<AgeSceneryLook> ages;
};

// The advert offers that stand in the world: the cash box in the store, the advert bus (where it
// stops, and the stop its customers leave by) and the crystal walker (where it starts, its spot
// in each age's shop, in age order, and the crystal over its head).
struct AdvertLooks {
  engine::Vec3 cashBoxAt;
  Look cashBox;
  engine::Vec3 busAt, busStop;
  Look bus;
  engine::Vec3 walkerStart;
  std::vector<engine::Vec3> walkerTargets;
  Look walker;
  Look walkerCrystal;
};

// The coins of the ladder and police events: where each stands in the shop, and its look.
struct EventCoinLooks {
  std::vector<engine::Vec3> ladderAt, policeAt;
  Look ladder, police;
};

// What a unit of a battle shows besides its model: the marker under it (tinted by its side), the
// star over a stunned unit, the flashes of a hit, a heal, a combo, a regeneration and a shot, and
// the panel over its head with its health bar (filled by its side's colour), its health and the
// labels of the damage it took, the health it healed and its combo or stun.
struct UnitLooks {
  Look marker;
  engine::Color playerColor;
  engine::Color enemyColor;
  Look stun;
  Look hit;
  Look heal;
  Look combo;
  Look regen;
  Look flash;
  PanelLook panel;
  ElementLook healthBar;
  TextLook health;
  TextLook damage;
  TextLook healed;
  TextLook special;
};

// The operation area, which stands apart from the shop where the operation camera looks (its
// positions are in the area's own space, x along the vehicle and z towards the enemy): the ground
// and the road whose stripes run past while the vehicle drives, the vehicle with its four seats,
// a seated commander with its weapon and pickaxe, the four PvE enemies with their places, the
// battles' backdrops (one stands in each battle), the dig area, the vehicle's smoke and a unit's
// looks in a battle.
struct OperationLooks {
  Look ground;
  Look stripe;
  int stripes = 0;
  float stripeGap = 0;
  Look vehicle;
  std::vector<engine::Vec3> seats;
  Look commander;
  Look weapon;
  Look pickaxe;
  std::vector<engine::Vec3> enemySeats;
  std::vector<Look> enemies;
  std::vector<Look> backdrops;
  Look digArea;
  Look smoke;
  engine::Vec3 smokeAt;
  UnitLooks unit;
};

// A look standing in an area, in the area's own space, turned by `yaw` degrees.
struct PlacedLook {
  engine::Vec3 at;
  float yaw = 0;
  Look look;
};

// The order area in its own space (x along the area, z towards the shop): its ground, the truck,
// the unit stacks (stack i shows once unit i + 1 is in), where the order employee waits and drops
// the units, the employee with the unit it carries and its preparation bar, the area's progress
// bar, its markers (new offers ready, every unit in) and the portraits the offers' givers show.
struct OrderLooks {
  Look ground;
  // The size of the area's floor that takes a tap.
  engine::Vec3 tapArea{};
  PlacedLook truck;
  std::vector<PlacedLook> stacks;
  engine::Vec3 post;
  Look employee;
  Look unit;
  BarLook employeeBar;
  BarLook progress;
  Look ready;
  Look done;
  std::vector<std::string> portraits;
};

// One piece of office furniture: where it stands in the office, its stages in the world (stage 0
// until it is bought, then stage L + 1 at level L, the last one from the level before the
// highest on) and its pictures on the office page, one for each level.
struct FurnitureLook {
  engine::Vec3 at;
  float yaw = 0;
  std::vector<Look> stages;
  std::vector<engine::ImageDef> pictures;
};

// The office in its own space (x along it, z towards the shop): its ground and the size of the
// area a tap opens the office page from, the point the camera flies to, the hint hand over it and
// the furniture in save order.
struct OfficeLooks {
  Look ground;
  engine::Vec3 tapSize;
  engine::Vec3 focus;
  Look hint;
  std::vector<FurnitureLook> furniture;
};

// content/looks.json: the icons drawn from figures, and the looks of the stations, customers,
// speech bubble, arrivals, staff, scenery, advert offers, order area, office and
// the operation area.
struct LookContent {
  std::map<std::string, std::vector<engine::IconFigure>> icons;
  StationLook line;
  StationLook rental;
  CustomerLooks customers;
  ArrivalLooks arrivals;
  StaffLooks staff;
  SceneryLooks scenery;
  AdvertLooks adverts;
  OperationLooks operations;
  OrderLooks orders;
  OfficeLooks office;
  EventCoinLooks eventCoins;
  // The tutorial's pointing hand over an object of the shop.
  Look tutorialHand;

  // A built-in icon or one of `icons`.
  bool HasIcon(const std::string& name) const {
    return icons.contains(name) || engine::Icons::IsBuiltIn(name);
  }
};

// Reads and checks looks.json; on any error nullopt, with the errors in `errors`.
std::optional<LookContent> LoadLookContent(const std::filesystem::path& contentDir,
                                           engine::ContentErrors& errors);

struct ZoneContent;
// The looks fit the zones: every station has an icon to show, the harbour's water stays apart
// from every shop floor, so that no customer's path leads into it, and the order employee's post
// stands on every floor, clear of its obstacles.
void CheckLooksAgainstZones(const LookContent& looks, const ZoneContent& zones,
                            engine::ContentErrors& errors);
