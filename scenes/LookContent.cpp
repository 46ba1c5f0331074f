#include "scenes/LookContent.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "core/Fishes.h"
#include "core/OrderFormulas.h"
#include "scenes/ContentReads.h"
#include "scenes/FloorChecks.h"
#include "scenes/ZoneContent.h"

namespace {

using engine::ContentNode;
using engine::IconFigure;
using engine::Shape;
using engine::Vec2;
using engine::Vec3;

// A bad colour is recorded and a default Color returned, so the caller can go on reading its other
// keys. The default does not reach the game, since LoadLookContent returns nothing once an error
// has been added.
engine::Color ReadColor(ContentNode& node, std::string_view key) {
  const std::string text = node.String(key);
  auto c = engine::ParseHexColor(text);
  if (!c) {
    node.Error(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"");
    return {};
  }
  return *c;
}

// A list of `n` numbers.
std::vector<float> Numbers(ContentNode& node, std::string_view key, std::size_t n,
                           const std::string& form) {
  // The numbers arrive as doubles and are narrowed to float by the range constructor in the last
  // return.
  std::vector<double> raw = node.NumberArray(key);
  if (raw.size() != n) {
    node.Error(key, "must be " + form);
    // The result has n entries even after an error, so callers may index it without checking its
    // size. ReadVec2 relies on this for v[0] and v[1], and the four-number figures for v[0] to
    // v[3].
    return std::vector<float>(n, 0.f);
  }
  return {raw.begin(), raw.end()};
}

Vec2 ReadVec2(ContentNode& node, std::string_view key) {
  std::vector<float> v = Numbers(node, key, 2, "[x, y]");
  return {v[0], v[1]};
}

// The edges count as inside, so a figure may touch the border of its icon: (0, 1) passes and
// (1.01, 0.5) does not.
bool InUnitSquare(Vec2 p) {
  return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

// Finds the figure's kind by trying each known key in turn, because the key that holds the
// geometry also names the kind. Takes the node by value and finishes it, so the caller has nothing
// more to read from it.
IconFigure ReadFigure(ContentNode node) {
  IconFigure f;
  static constexpr std::pair<const char*, IconFigure::Kind> kKinds[] = {
      {"circle", IconFigure::Kind::Circle},
      {"ring", IconFigure::Kind::Ring},
      {"rect", IconFigure::Kind::Rect},
      {"line", IconFigure::Kind::Line},
      {"polygon", IconFigure::Kind::Polygon}};
  // Counts the kind keys present instead of stopping at the first, so that a figure naming two
  // kinds is rejected. With both "circle" and "line", the count reaches 2, the kind is left as
  // Line, and the test after the loop records the error.
  int kinds = 0;
  for (const auto& [key, kind] : kKinds) {
    if (!node.Has(key)) continue;
    ++kinds;
    f.kind = kind;
    switch (kind) {
      case IconFigure::Kind::Circle:
      case IconFigure::Kind::Ring:
        // A circle or ring keeps one point, its centre. The unit square test further down
        // therefore applies to the centre and not to the rim.
        f.points = {ReadVec2(node, key)};
        f.radius = node.Float("radius");
        node.Check(f.radius > 0, "radius", "must be above 0");
        if (kind == IconFigure::Kind::Ring) f.width = node.Float("width");
        break;
      case IconFigure::Kind::Rect:
      case IconFigure::Kind::Line: {
        std::vector<float> v = Numbers(node, key, 4, "[x0, y0, x1, y1]");
        // The four numbers become two points, (x0, y0) and (x1, y1). A rect may leave out its
        // radius, which is then 0, while a line has to give its width.
        f.points = {{v[0], v[1]}, {v[2], v[3]}};
        if (kind == IconFigure::Kind::Rect)
          f.radius = node.Float("radius", 0);
        else
          f.width = node.Float("width");
        break;
      }
      case IconFigure::Kind::Polygon:
        for (ContentNode corner : node.Array(key)) {
          // Each corner is tested on the raw JSON before it is converted, since get<float> throws
          // on a value that is not a number. A bad corner is reported under its own path and left
          // out of the points.
          const auto& j = corner.raw();
          if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
            f.points.push_back({j[0].get<float>(), j[1].get<float>()});
          else
            corner.Error("must be [x, y]");
        }
        // Corners that failed above are not counted, so a triangle with one malformed corner
        // reports both that corner and the short list.
        if (f.points.size() < 3) node.Error(key, "must list at least 3 corners");
        break;
    }
    // Runs inside the loop while key still names the kind that was read, so the error points at
    // the right entry. Each point outside the square adds its own error.
    for (Vec2 p : f.points)
      node.Check(InUnitSquare(p), key, "must lie in the unit square (0 to 1)");
  }
  if (kinds != 1) node.Error("must be exactly one of circle, ring, rect, line or polygon");
  // Only rings and lines need a width. Testing it after the loop covers both kinds in one place.
  if (f.kind == IconFigure::Kind::Ring || f.kind == IconFigure::Kind::Line)
    node.Check(f.width > 0, "width", "must be above 0");
  f.color = ReadColor(node, "color");
  node.Finish();
  return f;
}

// Which look a shape belongs to decides what it may name: customers paint with their skin, cars
// with their paint, stations show their own icon; every other look has fixed colours only.
enum class Owner { Station, Customer, Car, Plain };

// Reads one shape. The order matters: kind comes first because it decides how many numbers size
// holds, and paint comes before color because it decides whether a colour is required.
ShapeLook ReadShape(ContentNode node, Owner owner) {
  ShapeLook s;
  const std::string kind = node.String("kind");
  if (kind == "box") {
    s.kind = Shape::Kind::Box;
  } else if (kind == "cylinder") {
    s.kind = Shape::Kind::Cylinder;
  } else if (kind == "disc") {
    s.kind = Shape::Kind::Disc;
  } else if (kind == "icon" || (kind == "stationIcon" && owner == Owner::Station)) {
    // "stationIcon" is stored as an Icon with an empty icon name, which stands for the station's
    // own icon. For the other owners the word falls through to the error below.
    s.kind = Shape::Kind::Icon;
  } else {
    node.Error("kind", std::string("must be box, cylinder, disc or icon") +
                           (owner == Owner::Station ? " or stationIcon" : "") + ", not \"" + kind +
                           "\"");
  }
  // A box is [x, y, z]; a cylinder [across, height]; a disc [x, z] and flat; an icon [w, h].
  if (s.kind == Shape::Kind::Box) {
    s.size = node.Vector("size");
    node.Check(s.size.x > 0 && s.size.y > 0 && s.size.z > 0, "size", "must be positive");
  } else {
    const Vec2 v = ReadVec2(node, "size");
    node.Check(v.x > 0 && v.y > 0, "size", "must be positive");
    // Two numbers are spread over three axes. A cylinder of [0.4, 1.2] becomes (0.4, 1.2, 0.4),
    // with the same extent in x and z, and an icon is stored the same way. A disc of [2, 3]
    // becomes (2, 0, 3), since it has no height.
    s.size = s.kind == Shape::Kind::Disc ? Vec3{v.x, 0, v.y} : Vec3{v.x, v.y, v.x};
  }
  if (kind == "icon") {
    s.icon = node.String("icon");
    // An empty name has to be caught here, because CheckIcons skips icons with an empty name,
    // taking them for station icons.
    node.Check(!s.icon.empty(), "icon", "must name an icon");
  }
  s.at = node.Vector("at");
  // For an owner that may not use it, the "paint" key is not read at all, so the shape keeps its
  // initial paint.
  if (owner == Owner::Customer && node.Has("paint")) {
    const std::string paint = node.String("paint");
    if (paint == "shirt")
      s.paint = ShapeLook::Paint::Shirt;
    else if (paint == "skin")
      s.paint = ShapeLook::Paint::Skin;
    else
      node.Error("paint", "must be shirt or skin, not \"" + paint + "\"");
  }
  if (owner == Owner::Car && node.Has("paint")) {
    const std::string paint = node.String("paint");
    if (paint == "car")
      s.paint = ShapeLook::Paint::Car;
    else
      node.Error("paint", "must be car, not \"" + paint + "\"");
  }
  // A shape with a fixed paint must give a colour. One painted by its customer or car may leave it
  // out and gets white, but a colour that is present is still read and checked.
  s.color = s.paint == ShapeLook::Paint::Fixed || node.Has("color") ? ReadColor(node, "color")
                                                                    : engine::Color::White();
  node.Finish();
  return s;
}

// Reads the list under one key of the parent and leaves the parent unfinished, as callers usually
// take several looks from the same node. The owner is passed on to each shape and decides which
// paints and icon kinds it accepts.
Look ReadLook(ContentNode& parent, std::string_view key, Owner owner) {
  Look look;
  for (ContentNode s : parent.Array(key))
    look.push_back(ReadShape(s, owner));
  if (look.empty()) parent.Error(key, "must list at least one shape");
  return look;
}

// Reads the keys that panels share and does not finish the node. Callers read more from the same
// object, such as "text", "face" or "icon", and call Finish themselves when they are done.
PanelLook ReadPanel(ContentNode& node) {
  PanelLook p;
  p.at = node.Vector("at");
  p.size = ReadVec2(node, "size");
  node.Check(p.size.x > 0 && p.size.y > 0, "size", "must be positive");
  p.scale = node.Float("scale");
  node.Check(p.scale > 0, "scale", "must be above 0");
  p.sprite = node.String("sprite");
  p.color = ReadColor(node, "color");
  return p;
}

// Like ReadPanel, this leaves Finish to the caller: ReadText goes on to read fontSize and color
// from the same node.
ElementLook ReadElement(ContentNode& node) {
  ElementLook e;
  e.size = ReadVec2(node, "size");
  node.Check(e.size.x > 0 && e.size.y > 0, "size", "must be positive");
  e.at = ReadVec2(node, "at");
  return e;
}

// A text's size and position sit beside its font size and colour in one JSON object, not in a
// nested one. The node is complete after this call, so it is finished here.
TextLook ReadText(ContentNode node) {
  TextLook t;
  t.box = ReadElement(node);
  t.fontSize = node.Float("fontSize");
  node.Check(t.fontSize > 0, "fontSize", "must be above 0");
  t.color = ReadColor(node, "color");
  node.Finish();
  return t;
}

// Serves both station sections. The flag changes which keys are expected: a rental station has
// "vehicle" where a line station has "counter", and it also needs a "helicopter".
StationLook ReadStationLook(ContentNode node, bool rental) {
  StationLook s;
  s.unbuilt = ReadLook(node, "unbuilt", Owner::Station);
  s.built = ReadLook(node, "built", Owner::Station);
  // Both keys fill the same field, so code that uses counter gets the vehicle look for a rental
  // station. CheckIcons makes the same choice again when it builds the error path.
  s.counter = ReadLook(node, rental ? "vehicle" : "counter", Owner::Station);
  // For a line station the helicopter look stays empty, and CheckIcons then finds no shapes in it
  // to check.
  if (rental) s.helicopter = ReadLook(node, "helicopter", Owner::Station);
  s.upgradeMarker = ReadLook(node, "upgradeMarker", Owner::Station);
  s.buyMarker = ReadLook(node, "buyMarker", Owner::Station);
  ContentNode price = node.Child("price");
  s.price = ReadPanel(price);
  s.priceText = ReadText(price.Child("text"));
  price.Finish();
  node.Finish();
  return s;
}

// Reads exactly n colours. The why text ends up in the error message, so it should tell the
// content author what the count depends on.
std::vector<engine::Color> ReadColors(ContentNode& node, std::string_view key, std::size_t n,
                                      const std::string& why) {
  std::vector<engine::Color> out;
  std::vector<std::string> texts = node.StringArray(key);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto c = engine::ParseHexColor(texts[i]);
    if (!c)
      node.Error(std::string(key) + "[" + std::to_string(i) + "]",
                 "must be a colour \"#RRGGBB\", not \"" + texts[i] + "\"");
    // A bad entry is replaced by white and not dropped. The later entries keep their index, and
    // one misspelt colour does not also cause a wrong-count error.
    out.push_back(c.value_or(engine::Color::White()));
  }
  if (out.size() != n) node.Error(key, "must list " + std::to_string(n) + " colours: " + why);
  return out;
}

BubbleLook ReadBubble(ContentNode node) {
  BubbleLook b;
  // The panel keys lie directly in the bubble's object, next to face, text, happy and sad. That is
  // why the sprite's error path is customers.bubble.sprite, with no panel step in it.
  b.panel = ReadPanel(node);
  ContentNode face = node.Child("face");
  b.face = ReadElement(face);
  face.Finish();
  b.text = ReadText(node.Child("text"));
  b.happy = node.StringArray("happy");
  b.sad = node.StringArray("sad");
  node.Check(!b.happy.empty(), "happy", "must name at least one face");
  // A bubble draws the face of one index from either group.
  node.Check(b.sad.size() == b.happy.size(), "sad", "must name as many faces as happy");
  node.Finish();
  return b;
}

// A list of looks, each {"shapes": [...]}.
std::vector<Look> ReadLooks(ContentNode& node, std::string_view key,
                            Owner owner = Owner::Customer) {
  std::vector<Look> out;
  for (ContentNode item : node.Array(key)) {
    // Each item is an object holding "shapes" and not a bare list, so error paths for these looks
    // contain a .shapes step, which CheckIcons repeats.
    out.push_back(ReadLook(item, "shapes", owner));
    item.Finish();
  }
  return out;
}

// Customer looks use the Customer owner throughout, so their shapes may take the shirt or skin
// paint. ReadLooks defaults to that owner, which is why hats and carried do not pass one.
CustomerLooks ReadCustomers(ContentNode node) {
  CustomerLooks c;
  c.body = ReadLook(node, "body", Owner::Customer);
  // The shirt and skin counts are constants of CustomerLooks and not free choices of the file.
  // Changing one of them means changing the number of colours in looks.json and the wording of the
  // message here.
  c.shirts = ReadColors(node, "shirts", CustomerLooks::kShirts,
                        "a customer draws its shirt from 7 columns of its skin");
  c.skins = ReadColors(node, "skins", CustomerLooks::kSkins,
                       "a customer draws its skin tone from 4 rows of its skin");
  c.hats = ReadLooks(node, "hats");
  if (c.hats.empty()) node.Error("hats", "must list at least one hat");
  c.smile = ReadLook(node, "smile", Owner::Customer);
  c.frown = ReadLook(node, "frown", Owner::Customer);
  c.carried = ReadLooks(node, "carried");
  if (c.carried.size() != CustomerLooks::kCarried)
    node.Error("carried", "must list the 3 carried-product slots");
  c.money = ReadLook(node, "money", Owner::Customer);
  ContentNode order = node.Child("order");
  c.order = ReadPanel(order);
  // The icon is a child of the order panel, so it has to be read before order.Finish().
  ContentNode icon = order.Child("icon");
  c.orderIcon = ReadElement(icon);
  icon.Finish();
  order.Finish();
  c.bubble = ReadBubble(node.Child("bubble"));
  node.Finish();
  return c;
}

BarLook ReadBar(ContentNode node) {
  BarLook b;
  b.at = node.Vector("at");
  b.size = ReadVec2(node, "size");
  node.Check(b.size.x > 0 && b.size.y > 0, "size", "must be positive");
  b.fill = ReadColor(node, "fill");
  node.Finish();
  return b;
}

LabelPanelLook ReadLabelPanel(ContentNode node) {
  LabelPanelLook l;
  l.panel = ReadPanel(node);
  l.text = ReadText(node.Child("text"));
  node.Finish();
  return l;
}

// Reads the looks for buses, cars and the places they use. The car alone is read with the Car
// owner, so only its shapes may ask for the car's paint.
ArrivalLooks ReadArrivals(ContentNode node) {
  ArrivalLooks a;
  a.bus = ReadLook(node, "bus", Owner::Plain);
  a.busStop = ReadLook(node, "busStop", Owner::Plain);
  a.car = ReadLook(node, "car", Owner::Car);
  const bool painted = std::any_of(a.car.begin(), a.car.end(), [](const ShapeLook& s) {
    return s.paint == ShapeLook::Paint::Car;
  });
  // An empty car list has already been reported by ReadLook, so it is left out here to avoid a
  // second error for the same cause.
  if (!a.car.empty() && !painted)
    node.Error("car", "must paint at least one shape with the car's paint (\"paint\": \"car\")");
  for (const std::string& text : node.StringArray("carPaints")) {
    auto c = engine::ParseHexColor(text);
    if (!c) node.Error("carPaints", "must list colours \"#RRGGBB\", not \"" + text + "\"");
    // White is added for a bad colour, so a list made up only of bad colours is not also reported
    // as empty below.
    a.carPaints.push_back(c.value_or(engine::Color::White()));
  }
  if (a.carPaints.empty()) node.Error("carPaints", "must list at least one colour");
  a.placeForSale = ReadLook(node, "placeForSale", Owner::Plain);
  a.placeBought = ReadLook(node, "placeBought", Owner::Plain);
  a.kerb = ReadLook(node, "kerb", Owner::Plain);
  a.rentalBar = ReadBar(node.Child("rentalBar"));
  node.Finish();
  return a;
}

StaffLooks ReadStaff(ContentNode node) {
  StaffLooks s;
  s.manager = ReadLook(node, "manager", Owner::Plain);
  s.employee = ReadLook(node, "employee", Owner::Plain);
  s.vacant = ReadLook(node, "vacant", Owner::Plain);
  s.employeeBar = ReadBar(node.Child("employeeBar"));
  s.price = ReadLabelPanel(node.Child("price"));
  s.carriedAt = node.Vector("carriedAt");
  s.perfect = ReadLook(node, "perfect", Owner::Plain);
  s.coin = ReadLook(node, "coin", Owner::Plain);
  s.desk = ReadLook(node, "desk", Owner::Plain);
  s.cashier = ReadLook(node, "cashier", Owner::Plain);
  s.closedDesk = ReadLook(node, "closedDesk", Owner::Plain);
  s.deskFloor = ReadLook(node, "deskFloor", Owner::Plain);
  s.queueSlot = ReadLook(node, "queueSlot", Owner::Plain);
  s.serviceSpot = ReadLook(node, "serviceSpot", Owner::Plain);
  s.deskBar = ReadBar(node.Child("deskBar"));
  s.payment = ReadLabelPanel(node.Child("payment"));
  // The tip panel holds two texts, title and amount, so it is read piece by piece. The price and
  // payment panels hold a single "text" and can go through ReadLabelPanel.
  ContentNode tip = node.Child("tip");
  s.tip = ReadPanel(tip);
  s.tipTitle = ReadText(tip.Child("title"));
  s.tipAmount = ReadText(tip.Child("amount"));
  tip.Finish();
  node.Finish();
  return s;
}

// Compares x and z only, edges included. The height of the point plays no part, so something above
// or below the surface still counts as being on the water.
bool OnWater(const engine::NavRect& water, Vec3 p) {
  return p.x >= water.min.x && p.x <= water.max.x && p.z >= water.min.z && p.z <= water.max.z;
}

SceneryLooks ReadScenery(ContentNode node) {
  SceneryLooks s;
  ContentNode water = node.Child("water");
  // The water is read before the wanderers and ships because their positions are checked against
  // it.
  s.water = {water.Vector("min"), water.Vector("max")};
  water.Check(s.water.min.x < s.water.max.x && s.water.min.z < s.water.max.z, "max",
              "must lie beyond min in x and z");
  water.Finish();
  for (ContentNode w : node.Array("wanderers")) {
    WandererLook look;
    look.look = ReadLook(w, "look", Owner::Plain);
    look.start = w.Vector("start");
    look.area = w.Vector("area");
    look.insandir = w.Bool("insandir", false);
    look.speed = w.Float("speed");
    look.radius = w.Float("radius");
    w.Check(look.speed > 0, "speed", "must be above 0");
    w.Check(look.radius > 0, "radius", "must be above 0");
    w.Check(OnWater(s.water, look.start), "start", "must lie on the water");
    // The size of the wander area comes from Fishes and depends on the insandir flag, so the check
    // here uses the same limits as that class. Flipping the flag in the file can make a valid area
    // fail.
    const Fishes::Area range = Fishes::AreaOf(look.insandir);
    // The limits are whole-number offsets from the area's position. With an area at x = 10 and
    // offsets of -3 and 3, the corners lie at x = 7 and x = 13.
    auto corner = [&](int x, int z) {
      return look.area + Vec3{static_cast<float>(x), 0, static_cast<float>(z)};
    };
    // Two opposite corners are enough: the water is a rectangle along the axes, so if the lowest
    // and highest corners are on it, the whole area between them is too.
    const Vec3 low = corner(range.minX, range.minZ), high = corner(range.maxX, range.maxZ);
    w.Check(OnWater(s.water, low) && OnWater(s.water, high), "area",
            "must keep the whole wander area on the water");
    w.Finish();
    s.wanderers.push_back(std::move(look));
  }
  for (ContentNode sh : node.Array("ships")) {
    ShipLook ship;
    ship.look = ReadLook(sh, "look", Owner::Plain);
    ship.from = sh.Vector("from");
    ship.to = sh.Vector("to");
    ship.speed = sh.Float("speed");
    ship.radius = sh.Float("radius");
    sh.Check(ship.speed > 0, "speed", "must be above 0");
    sh.Check(ship.radius > 0, "radius", "must be above 0");
    // Checking both ends covers the straight line between them, because a rectangle that contains
    // two points also contains the segment joining them.
    sh.Check(OnWater(s.water, ship.from), "from", "must lie on the water");
    sh.Check(OnWater(s.water, ship.to), "to", "must lie on the water");
    sh.Finish();
    s.ships.push_back(std::move(ship));
  }
  // The number of ages is not checked here, as it has to match the number of zones.
  // CheckLooksAgainstZones does that once the zones are known.
  for (ContentNode a : node.Array("ages")) {
    AgeSceneryLook age;
    age.ground = ReadColor(a, "ground");
    age.floor = ReadColor(a, "floor");
    age.walls = ReadColor(a, "walls");
    age.trees = ReadColor(a, "trees");
    age.props = ReadLook(a, "props", Owner::Plain);
    a.Finish();
    s.ages.push_back(std::move(age));
  }

  node.Finish();
  return s;
}

// Every icon a look names is one the game can draw.
AdvertLooks ReadAdverts(ContentNode node) {
  AdvertLooks a;
  ContentNode box = node.Child("cashBox");
  a.cashBoxAt = box.Vector("at");
  a.cashBox = ReadLook(box, "look", Owner::Plain);
  box.Finish();
  ContentNode bus = node.Child("bus");
  a.busAt = bus.Vector("at");
  a.busStop = bus.Vector("stop");
  a.bus = ReadLook(bus, "look", Owner::Plain);
  bus.Finish();
  ContentNode walker = node.Child("walker");
  // The walker's targets are matched to zones by count in CheckLooksAgainstZones, so a wrong
  // number is not reported at this point.
  a.walkerStart = walker.Vector("start");
  a.walkerTargets = content_reads::ReadPoints(walker, "targets");
  a.walker = ReadLook(walker, "look", Owner::Plain);
  a.walkerCrystal = ReadLook(walker, "crystal", Owner::Plain);
  walker.Finish();
  node.Finish();
  return a;
}

EventCoinLooks ReadEventCoins(ContentNode node) {
  EventCoinLooks c;
  // The two coins have the same form, so one loop reads both. The tuples carry pointers to the
  // fields of c, which lets the loop body write straight into the result.
  for (auto [key, at, look] : {std::tuple{"ladder", &c.ladderAt, &c.ladder},
                               std::tuple{"police", &c.policeAt, &c.police}}) {
    ContentNode coin = node.Child(key);
    *at = content_reads::ReadPoints(coin, "at");
    coin.Check(!at->empty(), "at", "must list at least one position");
    *look = ReadLook(coin, "look", Owner::Plain);
    coin.Finish();
  }
  node.Finish();
  return c;
}

// `n` positions under `key`.
std::vector<Vec3> ReadPlaces(ContentNode& node, std::string_view key, std::size_t n) {
  std::vector<Vec3> places = content_reads::ReadPoints(node, key);
  if (places.size() != n) node.Error(key, "must list " + std::to_string(n) + " positions");
  // Makes the list exactly n long even after an error, with surplus places cut off and the lacking
  // ones value-initialised. Callers get a fixed length whatever the file held.
  places.resize(n);
  return places;
}

UnitLooks ReadUnit(ContentNode node) {
  UnitLooks u;
  u.marker = ReadLook(node, "marker", Owner::Plain);
  u.playerColor = ReadColor(node, "playerColor");
  u.enemyColor = ReadColor(node, "enemyColor");
  u.stun = ReadLook(node, "stun", Owner::Plain);
  u.hit = ReadLook(node, "hit", Owner::Plain);
  u.heal = ReadLook(node, "heal", Owner::Plain);
  u.combo = ReadLook(node, "combo", Owner::Plain);
  u.regen = ReadLook(node, "regen", Owner::Plain);
  u.flash = ReadLook(node, "flash", Owner::Plain);
  // The bar and the four texts are children of the panel object, so the panel is finished only
  // after all five have been read.
  ContentNode panel = node.Child("panel");
  u.panel = ReadPanel(panel);
  ContentNode bar = panel.Child("healthBar");
  u.healthBar = ReadElement(bar);
  bar.Finish();
  u.health = ReadText(panel.Child("health"));
  u.damage = ReadText(panel.Child("damage"));
  u.healed = ReadText(panel.Child("healed"));
  u.special = ReadText(panel.Child("special"));
  panel.Finish();
  node.Finish();
  return u;
}

OperationLooks ReadOperations(ContentNode node) {
  OperationLooks o;
  o.ground = ReadLook(node, "ground", Owner::Plain);
  o.stripe = ReadLook(node, "stripe", Owner::Plain);
  o.stripes = node.Int("stripes");
  // At least one stripe and a gap above 0 are required, so neither the count nor the spacing of
  // the row can be zero or negative.
  node.Check(o.stripes >= 1, "stripes", "must be 1 or more");
  o.stripeGap = node.Float("stripeGap");
  node.Check(o.stripeGap > 0, "stripeGap", "must be above 0");
  o.vehicle = ReadLook(node, "vehicle", Owner::Plain);
  o.seats = ReadPlaces(node, "seats", 4);
  o.commander = ReadLook(node, "commander", Owner::Plain);
  o.weapon = ReadLook(node, "weapon", Owner::Plain);
  o.pickaxe = ReadLook(node, "pickaxe", Owner::Plain);
  o.enemySeats = ReadPlaces(node, "enemySeats", 4);
  // Plain is passed explicitly because ReadLooks defaults to Customer, which would let these
  // shapes ask for shirt or skin paint.
  o.enemies = ReadLooks(node, "enemies", Owner::Plain);
  if (o.enemies.size() != 4) node.Error("enemies", "must list the 4 PvE enemies");
  o.backdrops = ReadLooks(node, "backdrops", Owner::Plain);
  if (o.backdrops.empty()) node.Error("backdrops", "must list at least one backdrop");
  o.digArea = ReadLook(node, "digArea", Owner::Plain);
  o.smoke = ReadLook(node, "smoke", Owner::Plain);
  o.smokeAt = node.Vector("smokeAt");
  o.unit = ReadUnit(node.Child("unit"));
  node.Finish();
  return o;
}

// The yaw may be left out and is then 0. The truck and the stacks share this form.
PlacedLook ReadPlaced(ContentNode node) {
  PlacedLook p;
  p.at = node.Vector("at");
  p.yaw = node.Float("yaw", 0);
  p.look = ReadLook(node, "look", Owner::Plain);
  node.Finish();
  return p;
}

OrderLooks ReadOrders(ContentNode node) {
  OrderLooks o;
  o.ground = ReadLook(node, "ground", Owner::Plain);
  o.tapArea = node.Vector("tapArea");
  // Testing each axis rejects a flat or inverted box, such as (4, 0, 3).
  node.Check(o.tapArea.x > 0 && o.tapArea.y > 0 && o.tapArea.z > 0, "tapArea",
             "must be a size above 0 on every axis");
  o.truck = ReadPlaced(node.Child("truck"));
  for (ContentNode stack : node.Array("stacks"))
    o.stacks.push_back(ReadPlaced(stack));
  // Every unit of the largest order shows as a stack.
  node.Check(o.stacks.size() >= static_cast<std::size_t>(order_formulas::kMostUnits), "stacks",
             "must list at least " + std::to_string(order_formulas::kMostUnits) +
                 " stacks, one for each unit of the largest order");
  o.post = node.Vector("post");
  o.employee = ReadLook(node, "employee", Owner::Plain);
  o.unit = ReadLook(node, "unit", Owner::Plain);
  o.employeeBar = ReadBar(node.Child("employeeBar"));
  o.progress = ReadBar(node.Child("progress"));
  o.ready = ReadLook(node, "ready", Owner::Plain);
  o.done = ReadLook(node, "done", Owner::Plain);
  o.portraits = node.StringArray("portraits");
  // Three givers show three different portraits.
  node.Check(o.portraits.size() >= 3, "portraits", "must name at least 3 portraits");
  node.Finish();
  return o;
}

// Reads one piece of office furniture. Each stage is a complete look and their order carries
// meaning: the first is shown before the buy and the second at the first level. Pictures are
// optional.
FurnitureLook ReadFurniture(ContentNode node) {
  FurnitureLook f;
  f.at = node.Vector("at");
  f.yaw = node.Float("yaw", 0);
  for (ContentNode stage : node.Array("stages")) {
    f.stages.push_back(ReadLook(stage, "shapes", Owner::Plain));
    stage.Finish();
  }
  for (ContentNode picture : node.Array("pictures"))
    f.pictures.push_back(content_reads::ReadImage(picture));
  node.Check(f.stages.size() >= 2, "stages",
             "must list at least 2 stages: before the buy and at the first level");
  node.Finish();
  return f;
}

OfficeLooks ReadOffice(ContentNode node) {
  OfficeLooks o;
  o.ground = ReadLook(node, "ground", Owner::Plain);
  o.tapSize = node.Vector("tapSize");
  node.Check(o.tapSize.x > 0 && o.tapSize.y > 0 && o.tapSize.z > 0, "tapSize", "must be positive");
  o.focus = node.Vector("focus");
  o.hint = ReadLook(node, "hint", Owner::Plain);
  for (ContentNode piece : node.Array("furniture"))
    o.furniture.push_back(ReadFurniture(piece));
  if (o.furniture.empty()) node.Error("furniture", "must list at least one piece");
  node.Finish();
  return o;
}

// Looks up the icon and sprite names after everything has been read. Each path is written by hand
// to match the JSON keys, so a renamed key must be changed here too, and a new look needs its own
// entry or its icon names go unchecked.
void CheckIcons(const LookContent& looks, const std::string& file, engine::ContentErrors& errors) {
  auto check = [&](const std::string& name, const std::string& path) {
    if (!looks.HasIcon(name)) errors.Add(file, path, "names no icon \"" + name + "\"");
  };
  auto shapes = [&](const Look& look, const std::string& path) {
    for (std::size_t i = 0; i < look.size(); ++i) {
      // Icons with an empty name are skipped. They are either station icons, whose real name is
      // checked against the zones later, or nameless icons that ReadShape has already reported.
      if (look[i].kind == Shape::Kind::Icon && !look[i].icon.empty())
        check(look[i].icon, path + "[" + std::to_string(i) + "].icon");
    }
  };
  // The first pair spells out its type so that the bare braces after it can be converted to the
  // same type. The tables further down depend on this as well, so keep the full type on the first
  // entry.
  for (const auto& [key, station] :
       {std::pair<const char*, const StationLook*>{"line", &looks.line},
        {"rental", &looks.rental}}) {
    const std::string at = std::string("stations.") + key;
    shapes(station->unbuilt, at + ".unbuilt");
    shapes(station->built, at + ".built");
    // Compares addresses to tell which station this is, because the same field is called "vehicle"
    // in the file for a rental and "counter" for a line.
    shapes(station->counter, at + (station == &looks.rental ? ".vehicle" : ".counter"));
    shapes(station->helicopter, at + ".helicopter");
    shapes(station->upgradeMarker, at + ".upgradeMarker");
    shapes(station->buyMarker, at + ".buyMarker");
    check(station->price.sprite, at + ".price.sprite");
  }
  const CustomerLooks& c = looks.customers;
  shapes(c.body, "customers.body");
  for (std::size_t i = 0; i < c.hats.size(); ++i)
    shapes(c.hats[i], "customers.hats[" + std::to_string(i) + "].shapes");
  shapes(c.smile, "customers.smile");
  shapes(c.frown, "customers.frown");
  for (std::size_t i = 0; i < c.carried.size(); ++i)
    shapes(c.carried[i], "customers.carried[" + std::to_string(i) + "].shapes");
  shapes(c.money, "customers.money");
  check(c.order.sprite, "customers.order.sprite");
  check(c.bubble.panel.sprite, "customers.bubble.sprite");
  for (std::size_t i = 0; i < c.bubble.happy.size(); ++i)
    check(c.bubble.happy[i], "customers.bubble.happy[" + std::to_string(i) + "]");
  for (std::size_t i = 0; i < c.bubble.sad.size(); ++i)
    check(c.bubble.sad[i], "customers.bubble.sad[" + std::to_string(i) + "]");
  const ArrivalLooks& a = looks.arrivals;
  for (const auto& [key, look] : {std::pair<const char*, const Look*>{"bus", &a.bus},
                                  {"busStop", &a.busStop},
                                  {"car", &a.car},
                                  {"placeForSale", &a.placeForSale},
                                  {"placeBought", &a.placeBought},
                                  {"kerb", &a.kerb}})
    shapes(*look, std::string("arrivals.") + key);
  const StaffLooks& st = looks.staff;
  for (const auto& [key, look] : {std::pair<const char*, const Look*>{"manager", &st.manager},
                                  {"employee", &st.employee},
                                  {"vacant", &st.vacant},
                                  {"perfect", &st.perfect},
                                  {"coin", &st.coin},
                                  {"desk", &st.desk},
                                  {"cashier", &st.cashier},
                                  {"closedDesk", &st.closedDesk},
                                  {"deskFloor", &st.deskFloor},
                                  {"queueSlot", &st.queueSlot},
                                  {"serviceSpot", &st.serviceSpot}})
    shapes(*look, std::string("staff.") + key);
  check(st.price.panel.sprite, "staff.price.sprite");
  check(st.payment.panel.sprite, "staff.payment.sprite");
  check(st.tip.sprite, "staff.tip.sprite");
  for (std::size_t i = 0; i < looks.scenery.wanderers.size(); ++i)
    shapes(looks.scenery.wanderers[i].look, "scenery.wanderers[" + std::to_string(i) + "].look");
  for (std::size_t i = 0; i < looks.scenery.ships.size(); ++i)
    shapes(looks.scenery.ships[i].look, "scenery.ships[" + std::to_string(i) + "].look");
  const AdvertLooks& ad = looks.adverts;
  shapes(ad.cashBox, "adverts.cashBox.look");
  shapes(ad.bus, "adverts.bus.look");
  shapes(ad.walker, "adverts.walker.look");
  shapes(ad.walkerCrystal, "adverts.walker.crystal");
  shapes(looks.eventCoins.ladder, "eventCoins.ladder.look");
  shapes(looks.eventCoins.police, "eventCoins.police.look");
  shapes(looks.tutorialHand, "tutorialHand");
  const OperationLooks& op = looks.operations;
  // Keys with a dot, such as "unit.marker", stand for nested objects. They are joined to the
  // prefix as they are and give operations.unit.marker.
  for (const auto& [key, look] : {std::pair<const char*, const Look*>{"ground", &op.ground},
                                  {"stripe", &op.stripe},
                                  {"vehicle", &op.vehicle},
                                  {"commander", &op.commander},
                                  {"weapon", &op.weapon},
                                  {"pickaxe", &op.pickaxe},
                                  {"digArea", &op.digArea},
                                  {"smoke", &op.smoke},
                                  {"unit.marker", &op.unit.marker},
                                  {"unit.stun", &op.unit.stun},
                                  {"unit.hit", &op.unit.hit},
                                  {"unit.heal", &op.unit.heal},
                                  {"unit.combo", &op.unit.combo},
                                  {"unit.regen", &op.unit.regen},
                                  {"unit.flash", &op.unit.flash}})
    shapes(*look, std::string("operations.") + key);
  for (std::size_t i = 0; i < op.enemies.size(); ++i)
    shapes(op.enemies[i], "operations.enemies[" + std::to_string(i) + "].shapes");
  for (std::size_t i = 0; i < op.backdrops.size(); ++i)
    shapes(op.backdrops[i], "operations.backdrops[" + std::to_string(i) + "].shapes");
  check(op.unit.panel.sprite, "operations.unit.panel.sprite");
  const OrderLooks& o = looks.orders;
  for (const auto& [key, look] : {std::pair<const char*, const Look*>{"ground", &o.ground},
                                  {"truck.look", &o.truck.look},
                                  {"employee", &o.employee},
                                  {"unit", &o.unit},
                                  {"ready", &o.ready},
                                  {"done", &o.done}})
    shapes(*look, std::string("orders.") + key);
  for (std::size_t i = 0; i < o.stacks.size(); ++i)
    shapes(o.stacks[i].look, "orders.stacks[" + std::to_string(i) + "].look");
  for (std::size_t i = 0; i < o.portraits.size(); ++i)
    check(o.portraits[i], "orders.portraits[" + std::to_string(i) + "]");
  for (std::size_t i = 0; i < looks.scenery.ages.size(); ++i)
    shapes(looks.scenery.ages[i].props, "scenery.ages[" + std::to_string(i) + "].props");
  const OfficeLooks& of = looks.office;
  shapes(of.ground, "office.ground");
  shapes(of.hint, "office.hint");
  for (std::size_t i = 0; i < of.furniture.size(); ++i) {
    const std::string at = "office.furniture[" + std::to_string(i) + "]";
    const FurnitureLook& f = of.furniture[i];
    for (std::size_t k = 0; k < f.stages.size(); ++k)
      shapes(f.stages[k], at + ".stages[" + std::to_string(k) + "].shapes");
    for (std::size_t k = 0; k < f.pictures.size(); ++k)
      check(f.pictures[k].sprite, at + ".pictures[" + std::to_string(k) + "].sprite");
  }
}

}  // namespace

// Loads and checks looks.json. Returns nothing if the file could not be loaded or if reading it
// added any error, so a caller that gets a value has one that passed all the checks made here.
std::optional<LookContent> LoadLookContent(const std::filesystem::path& dir,
                                           engine::ContentErrors& errors) {
  const std::string name = "looks.json";
  // The error list is shared and may already hold entries from other files. Remembering its length
  // lets the end of the function judge this file alone: with 3 errors before and 3 after, the
  // looks are accepted.
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  ContentNode root(*json, name, "", errors);
  LookContent out;
  ContentNode icons = root.Child("icons");
  // Icon names are chosen by the content author, so there are no fixed keys to ask for and the raw
  // JSON object is walked instead. Anything but an object skips the loop.
  if (icons.raw().is_object()) {
    for (auto it = icons.raw().begin(); it != icons.raw().end(); ++it) {
      const std::string& icon = it.key();
      // A built-in name is refused, so an icon from the file cannot clash with one the game
      // already draws. Its figures are still read, which brings any mistakes in them to light in
      // the same run.
      if (engine::Icons::IsBuiltIn(icon))
        icons.Error(icon, "is the name of one of the game's built-in icons");
      std::vector<IconFigure> figures;
      for (ContentNode f : icons.Array(icon))
        figures.push_back(ReadFigure(f));
      if (figures.empty()) icons.Error(icon, "must list at least one figure");
      out.icons.emplace(icon, std::move(figures));
    }
  }
  ContentNode stations = root.Child("stations");
  out.line = ReadStationLook(stations.Child("line"), false);
  out.rental = ReadStationLook(stations.Child("rental"), true);
  stations.Finish();
  out.customers = ReadCustomers(root.Child("customers"));
  out.arrivals = ReadArrivals(root.Child("arrivals"));
  out.staff = ReadStaff(root.Child("staff"));
  out.scenery = ReadScenery(root.Child("scenery"));
  out.adverts = ReadAdverts(root.Child("adverts"));
  out.operations = ReadOperations(root.Child("operations"));
  out.orders = ReadOrders(root.Child("orders"));
  out.office = ReadOffice(root.Child("office"));
  out.eventCoins = ReadEventCoins(root.Child("eventCoins"));
  // The hand's shapes are a list directly under the root key, not an object with a "look" inside,
  // so this calls ReadLook on the root itself.
  out.tutorialHand = ReadLook(root, "tutorialHand", Owner::Plain);
  root.Finish();
  // This must come after the icons section has been stored in out, as names defined in the file
  // have to be found as well as built-in ones. It must also come before the error count is
  // compared.
  CheckIcons(out, name, errors);
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}

// Checks that depend on both files. It returns nothing and only adds errors, so the caller has to
// look at the error list to learn the outcome.
void CheckLooksAgainstZones(const LookContent& looks, const ZoneContent& zones,
                            engine::ContentErrors& errors) {
  for (const ZoneInfo& z : zones.zones) {
    for (std::size_t i = 0; i < z.stations.size(); ++i) {
      // This covers the stations' own icons, which "stationIcon" shapes leave unnamed. The error
      // is filed under the zone's station file, since that is where the name is written.
      const std::string& icon = z.stations[i].icon;
      if (!looks.HasIcon(icon))
        errors.Add("zones/" + z.stationsFile, "stations[" + std::to_string(i) + "].icon",
                   "names no icon \"" + icon + "\" (looks.json icons)");
    }
  }
  if (looks.adverts.walkerTargets.size() != zones.zones.size())
    errors.Add(
        "looks.json", "adverts.walker.targets",
        "must list one spot for each of the " + std::to_string(zones.zones.size()) + " ages");
  if (looks.scenery.ages.size() != zones.zones.size())
    errors.Add(
        "looks.json", "scenery.ages",
        "must list one look for each of the " + std::to_string(zones.zones.size()) + " ages");
  // Props are scenery, not obstacles: none may stand where the age's customers walk.
  for (std::size_t a = 0; a < looks.scenery.ages.size() && a < zones.zones.size(); ++a) {
    auto found = zones.floors.find(zones.zones[a].floorId);
    if (found == zones.floors.end()) continue;  // the zone's own check names the floor
    const FloorLayout& floor = found->second;
    const Look& props = looks.scenery.ages[a].props;
    for (std::size_t i = 0; i < props.size(); ++i) {
      // The test uses the shape's own position in x and z, edges included. A prop standing where
      // two walkable rectangles overlap is reported once for each.
      const Vec3 at = props[i].at;
      for (const engine::NavRect& r : floor.nav.walkable) {
        if (at.x >= r.min.x && at.x <= r.max.x && at.z >= r.min.z && at.z <= r.max.z)
          errors.Add("looks.json",
                     "scenery.ages[" + std::to_string(a) + "].props[" + std::to_string(i) + "]",
                     "must stand off the shop floor \"" + floor.id + "\" of zone \"" +
                         zones.zones[a].name + "\"");
      }
    }
  }
  // The order employee waits at its post, in the order area as each floor places it.
  for (const auto& [id, floor] : zones.floors) {
    // A copy, because the stations are added to it. Zones can share a floor, so the stations of
    // each zone that uses this one count as obstacles, and the post has to be clear of them all.
    std::vector<engine::NavBox> blocks = floor.nav.obstacles;
    for (const ZoneInfo& z : zones.zones) {
      if (z.floorId != id) continue;
      for (const StationInfo& s : z.stations)
        blocks.push_back({s.position, s.footprint, s.yaw});
    }
    // The post is given relative to the order area, so it is rotated first and then moved. With
    // the area at (10, 0, 5) and a half turn about y, a post of (1, 0, 2) becomes (-1, 0, -2) and
    // lands at (9, 0, 3).
    const engine::Vec3 post = floor.orderArea.position +
                              engine::Quat::Euler(floor.orderArea.rotation) * looks.orders.post;
    if (!Standable(floor.nav, blocks, post))
      errors.Add("looks.json", "orders.post",
                 "must stand on the walkable floor of floor \"" + id +
                     "\" (in its order area), clear of every obstacle");
  }
  // A metre between them: the mesh keeps two areas apart only when cells of nothing lie between.
  constexpr float kGap = 1;
  const engine::NavRect& water = looks.scenery.water;
  for (const auto& [id, floor] : zones.floors) {
    for (const engine::NavRect& r : floor.nav.walkable) {
      // A gap on one side is enough for the rectangles to be apart. With the water ending at x =
      // -5, a floor starting at x = -4 passes, since -5 + 1 <= -4. One starting at -4.5 fails
      // unless another side has the gap.
      const bool apart = water.max.x + kGap <= r.min.x || r.max.x + kGap <= water.min.x ||
                         water.max.z + kGap <= r.min.z || r.max.z + kGap <= water.min.z;
      if (!apart)
        errors.Add("looks.json", "scenery.water",
                   "must keep 1 m from the walkable floor of floor \"" + id + "\"");
    }
  }
}
