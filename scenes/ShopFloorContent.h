#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"
#include "engine/nav/NavFloor.h"
#include "engine/ui/Color.h"

struct ZoneContent;

// A plain block of the world's look: centre on the ground and full size.
struct BlockLook {
  engine::Vec3 center;
  engine::Vec3 size;
  engine::Color color;
};

// The bus line: where the bus appears, stops and leaves, and where its customers step off.
struct BusLine {
  engine::Vec3 spawn, stop, exit, customers;
  float speed = 9;
};

// Where the customers' cars come from and leave to, and how many there are.
struct CarFleet {
  int count = 0;
  engine::Vec3 spawn, exit;
  float radius = 0.5f;
};

// The parking places in save order (spot where the car stops), the area a tap opens the parking
// page from and the point the camera flies to, and the car park's ground: the garage, the tarmac
// of the open-air places, the markings painted on the ground, and the planters standing on the
// roads' obstacles.
struct ParkingLayout {
  std::vector<engine::Vec3> places;
  engine::NavBox tapArea;
  engine::Vec3 lookAt;
  BlockLook garage;
  std::vector<BlockLook> lots;
  std::vector<BlockLook> markings;
  float planterHeight = 0;
  engine::Color planterColor;
};

// One cash desk's layout, the same for every desk of a floor, in the desk's own space: its queue
// slots (slot 0 at the counter), the queue entrance, the service spot and where the cashier
// stands; the point the served customer faces is the desk itself.
struct DeskLayout {
  std::vector<engine::Vec3> queue;
  engine::Vec3 entrance, service, cashier;
  int level = 1;  // the speed level of a desk never trained
  int paymentLabels = 3;
};

// The shop floor's arrivals and staff on one floor.
struct FloorService {
  // Ground customers walk on besides the shop floor (the car park, the road's edge).
  std::vector<engine::NavRect> peopleWalkable;
  // The ground vehicles drive on (roads, parking lanes, the rental vehicles' way out).
  engine::NavFloor roads;
  BusLine bus;
  CarFleet cars;
  ParkingLayout parking;
  engine::Vec3 rideExit;  // where rental rides go
  float rentalSpeed = 6, helicopterSpeed = 10;
  std::vector<engine::Vec3> employees;  // the employee slots, slot 0 the manager
  engine::Vec3 cashArea;                // where served customers choose a desk
  DeskLayout desk;
  int tipPopups = 0;
};

// What a box an employee carries looks like.
struct BoxLook {
  engine::Vec3 size;
  engine::Color color;
};

// content/shopfloor.json: per floor of content/zones.json, its arrivals and staff, and the looks
// of the boxes stations hand over.
struct ShopFloorContent {
  std::map<std::string, BoxLook> boxes;
  std::map<std::string, FloorService> floors;
};

// Reads shopfloor.json and checks it against the floors and stations of `zones`; nullopt on any
// error, with the errors in `errors`.
std::optional<ShopFloorContent> LoadShopFloorContent(const std::filesystem::path& contentDir,
                                                     const ZoneContent& zones,
                                                     engine::ContentErrors& errors);
