/*
 * Turns shopfloor.json into box looks and per-floor service data in two passes. The readers first
 * copy each node into its struct and check what can be judged alone, such as sizes and counts. The
 * loader then compares the result with the zones, which must be loaded before, and CheckPlaces
 * tests points against walkable ground, roads and obstacles. Both passes add to one error list,
 * and the content is returned only if that list did not grow.
 */
#include "scenes/ShopFloorContent.h"

#include <set>

#include <nlohmann/json.hpp>

#include "scenes/ContentReads.h"
#include "scenes/FloorChecks.h"
#include "scenes/ZoneContent.h"

namespace {

using namespace content_reads;

// These limits are also written out as numbers in the error messages below, so a change here needs
// the same change in the text. kMaxPlaces bounds the number of cars as well as the parking places.
constexpr int kMaxPlaces = 120;
constexpr int kMaxEmployees = 20;
constexpr int kMaxPopups = 50;
// A customer released this close to the shop entrance would choose its product before the walk
// there and then wait at the entrance for good, so no customer is released so close.
constexpr float kNearestToEntrance = 2.f;

// Reads the whole block and then finishes the node, so a caller can hand over a child directly. A
// size of 0 on one axis is rejected like a negative one.
BlockLook ReadBlock(engine::ContentNode node) {
  BlockLook b{node.Vector("center"), node.Vector("size"), ReadColor(node, "color")};
  node.Check(b.size.x > 0 && b.size.y > 0 && b.size.z > 0, "size", "must be positive");
  node.Finish();
  return b;
}

engine::NavFloor ReadRoads(engine::ContentNode node) {
  // The cell size is overwritten below, so whatever ReadNavFloor leaves in it does not count for
  // roads.
  engine::NavFloor roads = ReadNavFloor(node);
  // The roads are wide open: a coarser build serves them.
  roads.cellSize = 0.3f;
  node.Finish();
  return roads;
}

// Expands the rows into single places, in file order and then along the row. Since that is also
// the save order, adding a row or raising a count anywhere but at the end shifts the index of
// every later place.
ParkingLayout ReadParking(engine::ContentNode node) {
  ParkingLayout p;
  for (engine::ContentNode row : node.Array("rows")) {
    const engine::Vec3 first = row.Vector("first");
    const engine::Vec3 step = row.Vector("step");
    const int count = row.Int("count");
    row.Check(count >= 1, "count", "must be at least 1");
    row.Finish();
    // First (0, 0, 0), step (3, 0, 0) and count 3 give places at x = 0, 3 and 6. A count below 1
    // adds no place.
    for (int i = 0; i < count; ++i)
      p.places.push_back(first + step * static_cast<float>(i));
  }
  // The limit holds for all rows together: rows of 70 and 60 places make 130 and fail, though
  // either alone would pass.
  node.Check(!p.places.empty() && p.places.size() <= static_cast<std::size_t>(kMaxPlaces), "rows",
             "must hold 1 to 120 parking places");
  engine::ContentNode tap = node.Child("tapArea");
  // The last value is the yaw, fixed at 0, so the tap area lies along the axes. Its height may be
  // 0, as only x and z are checked.
  p.tapArea = {tap.Vector("center"), tap.Vector("size"), 0};
  tap.Check(p.tapArea.size.x > 0 && p.tapArea.size.z > 0, "size", "must be positive in x and z");
  tap.Finish();
  p.lookAt = node.Vector("lookAt");
  for (engine::ContentNode lot : node.Array("lots"))
    p.lots.push_back(ReadBlock(lot));
  for (engine::ContentNode marking : node.Array("markings"))
    p.markings.push_back(ReadBlock(marking));
  p.garage = ReadBlock(node.Child("garage"));
  engine::ContentNode planter = node.Child("planter");
  p.planterHeight = planter.Float("height");
  planter.Check(p.planterHeight > 0, "height", "must be positive");
  p.planterColor = ReadColor(planter, "color");
  planter.Finish();
  node.Finish();
  return p;
}

DeskLayout ReadDesk(engine::ContentNode node) {
  DeskLayout d;
  d.queue = ReadPoints(node, "queue");
  // A desk holds one customer fewer than its slots, so one slot would serve nobody.
  node.Check(d.queue.size() >= 2, "queue", "must hold at least 2 slots");
  d.entrance = node.Vector("entrance");
  d.service = node.Vector("service");
  d.cashier = node.Vector("cashier");
  d.level = node.Int("level");
  node.Check(d.level >= 0, "level", "must not be negative");
  d.paymentLabels = node.Int("paymentLabels");
  node.Check(d.paymentLabels >= 1 && d.paymentLabels <= 10, "paymentLabels", "must be 1 to 10");
  node.Finish();
  return d;
}

// Keeps reading after a failed check, so that one load can report several problems. Positions are
// taken as they come; whether somebody can stand there is judged in CheckPlaces, which also needs
// the zones.
FloorService ReadFloor(engine::ContentNode node) {
  FloorService f;
  f.peopleWalkable = ReadNavRects(node, "peopleWalkable");
  f.roads = ReadRoads(node.Child("roads"));
  engine::ContentNode bus = node.Child("bus");
  // The braces fill BusLine in the order of its members, so reordering the struct would swap
  // points without a compile error. CarFleet below depends on its member order in the same way.
  f.bus = {bus.Vector("spawn"), bus.Vector("stop"), bus.Vector("exit"), bus.Vector("customers"),
           bus.Float("speed")};
  bus.Check(f.bus.speed > 0, "speed", "must be positive");
  bus.Finish();
  engine::ContentNode cars = node.Child("cars");
  f.cars = {cars.Int("count"), cars.Vector("spawn"), cars.Vector("exit"), cars.Float("radius")};
  cars.Check(f.cars.count >= 1 && f.cars.count <= kMaxPlaces, "count", "must be 1 to 120");
  cars.Check(f.cars.radius > 0 && f.cars.radius <= 1.5f, "radius", "must be above 0, at most 1.5");
  cars.Finish();
  f.parking = ReadParking(node.Child("parking"));
  f.rideExit = node.Vector("rideExit");
  f.rentalSpeed = node.Float("rentalSpeed");
  f.helicopterSpeed = node.Float("helicopterSpeed");
  node.Check(f.rentalSpeed > 0, "rentalSpeed", "must be positive");
  node.Check(f.helicopterSpeed > 0, "helicopterSpeed", "must be positive");
  f.employees = ReadPoints(node, "employees");
  node.Check(!f.employees.empty() && f.employees.size() <= static_cast<std::size_t>(kMaxEmployees),
             "employees", "must hold 1 to 20 slots; slot 0 is the manager");
  f.cashArea = node.Vector("cashArea");
  f.desk = ReadDesk(node.Child("desk"));
  f.tipPopups = node.Int("tipPopups");
  node.Check(f.tipPopups >= 1 && f.tipPopups <= kMaxPopups, "tipPopups", "must be 1 to 50");
  node.Finish();
  return f;
}

// The points of the floor's service checked against where people and vehicles can stand.
void CheckPlaces(const std::string& id, const FloorService& f, const FloorLayout& floor,
                 const ZoneContent& zones, engine::ContentNode& node) {
  // A copy of the shop's floor, widened by the ground outside it, so that a person may stand on
  // either. The layout held by the zones stays as it is.
  engine::NavFloor people = floor.nav;
  people.walkable.insert(people.walkable.end(), f.peopleWalkable.begin(), f.peopleWalkable.end());
  std::vector<engine::NavBox> blocks = floor.nav.obstacles;
  // People are also blocked by the stations, so the footprints of this floor's stations join the
  // floor's own obstacles, turned by their yaw.
  for (const ZoneInfo& z : zones.zones) {
    if (z.floorId != id) continue;
    for (const StationInfo& s : z.stations)
      blocks.push_back({s.position, s.footprint, s.yaw});
  }
  // The errors are reported on the root node, so the key has to carry the whole path: for a floor
  // "main" the bus stop becomes floors.main.bus.stop.
  const std::string at = "floors." + id + ".";
  auto person = [&](engine::Vec3 p, const std::string& key) {
    if (!Standable(people, blocks, p))
      node.Error(at + key, "must stand on the floor people walk on, clear of every obstacle");
  };
  // Vehicles are tested against the roads' own obstacles and not against the station footprints in
  // blocks. This matters for rental vehicles, which start at their station.
  auto vehicle = [&](engine::Vec3 p, const std::string& key) {
    if (!Standable(f.roads, f.roads.obstacles, p))
      node.Error(at + key, "must stand on the roads, clear of every obstacle");
  };
  auto released = [&](engine::Vec3 p, const std::string& key) {
    person(p, key);
    // Squared lengths are compared: 1.5 m from the entrance gives 2.25, below 4, and is an error,
    // while exactly 2 m gives 4 and passes.
    if ((p - floor.entrance).sqrMagnitude() < kNearestToEntrance * kNearestToEntrance)
      node.Error(at + key, "must be at least 2 m from the shop entrance");
  };
  released(f.bus.customers, "bus.customers");
  vehicle(f.bus.spawn, "bus.spawn");
  vehicle(f.bus.stop, "bus.stop");
  vehicle(f.bus.exit, "bus.exit");
  vehicle(f.cars.spawn, "cars.spawn");
  vehicle(f.cars.exit, "cars.exit");
  vehicle(f.rideExit, "rideExit");
  for (std::size_t i = 0; i < f.parking.places.size(); ++i) {
    const std::string key = "parking.places[" + std::to_string(i) + "]";
    // A place must suit both the car that stops and the customer who gets out, so it has to lie on
    // the roads and on ground for people, away from the entrance.
    vehicle(f.parking.places[i], key);
    released(f.parking.places[i], key);
  }
  for (std::size_t i = 0; i < f.employees.size(); ++i)
    person(f.employees[i], "employees[" + std::to_string(i) + "]");
  person(f.cashArea, "cashArea");
  // The layout holds offsets, so it is tested once at every desk: a slot at (0, 0, -1) of a desk
  // at (10, 0, 5) is tested at (10, 0, 4). A layout that fits one desk can still fail at another.
  for (std::size_t d = 0; d < floor.desks.size(); ++d) {
    const engine::Vec3 desk = floor.desks[d];
    const std::string key = "desk (at desk " + std::to_string(d) + ").";
    for (std::size_t q = 0; q < f.desk.queue.size(); ++q)
      person(desk + f.desk.queue[q], key + "queue[" + std::to_string(q) + "]");
    person(desk + f.desk.entrance, key + "entrance");
    person(desk + f.desk.service, key + "service");
  }
  // Rental vehicles drive out from where they stand at their station.
  for (const ZoneInfo& z : zones.zones) {
    if (z.floorId != id) continue;
    for (std::size_t s = 0; s < z.stations.size(); ++s) {
      const StationInfo& st = z.stations[s];
      if (!st.Kiralama) continue;
      for (std::size_t c = 0; c < st.counters.size(); ++c) {
        // Counter positions are in the station's own space and must be converted before they can
        // be compared with the roads.
        vehicle(StationToWorld(st, st.counters[c].position),
                "roads (the vehicle of zone \"" + z.name + "\" station " + std::to_string(s) +
                    " counter " + std::to_string(c) + ")");
      }
    }
  }
}

}  // namespace

std::optional<ShopFloorContent> LoadShopFloorContent(const std::filesystem::path& dir,
                                                     const ZoneContent& zones,
                                                     engine::ContentErrors& errors) {
  const std::string name = "shopfloor.json";
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  ShopFloorContent out;
  engine::ContentNode boxes = root.Child("boxes");
  // Calling key() on an iterator of a JSON array throws, so the entries are walked only if the
  // value is an object.
  if (boxes.raw().is_object()) {
    for (auto it = boxes.raw().begin(); it != boxes.raw().end(); ++it) {
      engine::ContentNode b = boxes.Child(it.key());
      BoxLook look{b.Vector("size"), ReadColor(b, "color")};
      b.Check(look.size.x > 0 && look.size.y > 0 && look.size.z > 0, "size", "must be positive");
      b.Finish();
      out.boxes.emplace(it.key(), look);
    }
  }
  engine::ContentNode floors = root.Child("floors");
  if (floors.raw().is_object()) {
    for (auto it = floors.raw().begin(); it != floors.raw().end(); ++it)
      out.floors.emplace(it.key(), ReadFloor(floors.Child(it.key())));
  }
  root.Finish();

  // A set, so a floor shared by several zones is checked and reported once.
  std::set<std::string> used;
  for (const ZoneInfo& z : zones.zones) {
    used.insert(z.floorId);
    for (std::size_t s = 0; s < z.stations.size(); ++s) {
      for (const std::string& box : z.stations[s].kutular) {
        if (!out.boxes.contains(box))
          root.Error("boxes", "has no look for \"" + box + "\", a box of zone \"" + z.name +
                                  "\" station " + std::to_string(s));
      }
    }
  }
  // An id unknown to zones.floors is passed over if it has an entry here, as there is no layout to
  // test its points against.
  for (const std::string& id : used) {
    auto f = out.floors.find(id);
    auto floor = zones.floors.find(id);
    if (f == out.floors.end()) {
      root.Error("floors", "has no entry for the floor \"" + id + "\" a zone stands on");
    } else if (floor != zones.floors.end()) {
      CheckPlaces(id, f->second, floor->second, zones, root);
    }
  }
  // The opposite direction: an entry whose id is mistyped would otherwise go unnoticed. An entry
  // for a known floor is accepted even if no zone stands on it.
  for (const auto& [id, f] : out.floors) {
    if (!zones.floors.contains(id)) root.Error("floors." + id, "names no floor of zones.json");
  }
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
