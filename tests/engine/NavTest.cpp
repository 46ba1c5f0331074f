/*
 * Walks agents over a navigation mesh built from plain boxes, stepping a whole world by hand at a
 * fixed frame length. The fixture supplies one floor; a test adds obstacles, builds the mesh,
 * places agents and then runs frames while sampling their positions. Boxes count only once
 * BuildNavMesh has run, so the order of building, placing and setting a destination is itself
 * under test. Arrival and contact are judged with tolerances, because positions are seen only once
 * a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {

using engine::NavAgent;
using engine::NavBox;
using engine::NavSurface;
using engine::Vec3;

constexpr double kFrame = 1.0 / 60.0;

// A 20 x 10 m floor; walls are added by the tests.
class NavTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is static and shared by the tests in this process, so it is reset before a test
    // and again after it.
    engine::Time::Reset();
    surface = world.CreateObject("Floor")->AddComponent<NavSurface>();
    surface->floor.walkable = {{{-10, 0, -5}, {10, 0, 5}}};
  }
  void TearDown() override { engine::Time::Reset(); }

  // The position is set before the component is added, so the agent first looks for the mesh at
  // `at` and not where a new object happens to stand.
  NavAgent* Agent(Vec3 at, float speed = 4.f) {
    engine::Object* o = world.CreateObject("Agent");
    o->transform().set_position(at);
    auto* a = o->AddComponent<NavAgent>();
    a->set_speed(speed);
    return a;
  }
  void Frame() {
    // The clock moves first, so that the frame count passed to Tick is read for the frame now
    // beginning.
    engine::Time::BeginFrame(kFrame);
    world.Tick(kFrame, engine::Time::frameCount());
  }
  // Runs frames until the agent is within 0.3 m of `target`, calling `each` every frame.
  bool WalkTo(NavAgent* a, Vec3 target, double seconds, const std::function<void()>& each = {}) {
    // The limit is simulated time, not real time: 15 seconds come to about 900 frames however fast
    // the machine is.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Frame();
      // Called before the distance check, so the frame of arrival is sampled too.
      if (each) each();
      if ((a->transform().position() - target).sqrMagnitude() < 0.09f) return true;
    }
    return false;
  }

  engine::World world;
  NavSurface* surface = nullptr;
};

// A wall across the middle of the floor with a gap of 1.5 m at either end.
const NavBox kWall{{0, 0, 0}, {1, 1, 7}, 0};

// The limits are half of kWall's size, 1 by 7 m about the origin. They are strict, so a point
// exactly on a face counts as outside, and height is ignored.
bool InsideWall(Vec3 p) {
  return std::abs(p.x) < 0.5f && std::abs(p.z) < 3.5f;
}

TEST_F(NavTest, AnAgentWalksAroundAnObstacleToItsDestination) {
  surface->floor.obstacles = {kWall};
  ASSERT_TRUE(surface->BuildNavMesh());
  NavAgent* a = Agent({-6, 0, 0});
  ASSERT_TRUE(a->isOnNavMesh());
  const Vec3 target{6, 0, 0};
  EXPECT_TRUE(a->SetDestination(target));
  // The greatest distance from the line z = 0, on either side. The wall reaches 3.5 m each way, so
  // a larger value proves a detour without fixing which end was taken.
  float widest = 0;
  bool crossed = false;
  const bool arrived = WalkTo(a, target, 15, [&] {
    Vec3 p = a->transform().position();
    widest = std::max(widest, std::abs(p.z));
    crossed = crossed || InsideWall(p);
  });
  EXPECT_TRUE(arrived) << "stopped at " << a->transform().position().x << ", "
                       << a->transform().position().z;
  EXPECT_FALSE(crossed) << "walked through the wall";
  EXPECT_GT(widest, 3.5f) << "went round one end of the wall";
  // WalkTo returns while the agent may still be 0.3 m away and moving, so two more seconds let it
  // settle.
  for (int i = 0; i < 120; ++i)
    Frame();
  EXPECT_LT(a->velocity().sqrMagnitude(), 0.01f) << "comes to rest at the end of its path";
}

TEST_F(NavTest, ARebuildTakesInNewObstaclesAndKeepsTheAgentsGoing) {
  ASSERT_TRUE(surface->BuildNavMesh());
  std::vector<Vec3> corners;
  ASSERT_TRUE(surface->FindPath({-6, 0, 0}, {6, 0, 0}, &corners));
  EXPECT_EQ(corners.size(), 2u) << "an open floor gives a straight path";

  NavAgent* a = Agent({-6, 0, 0});
  const Vec3 target{6, 0, 0};
  a->SetDestination(target);
  // One frame sets the agent off on the open floor, so the rebuild below catches it already
  // walking along a line the new wall cuts.
  Frame();
  surface->floor.obstacles = {kWall};
  ASSERT_TRUE(surface->BuildNavMesh());
  ASSERT_TRUE(surface->FindPath({-6, 0, 0}, {6, 0, 0}, &corners));
  EXPECT_GT(corners.size(), 2u) << "the path bends round the new wall";
  EXPECT_TRUE(a->isOnNavMesh());
  bool crossed = false;
  EXPECT_TRUE(WalkTo(a, target, 15, [&] {
    crossed = crossed || InsideWall(a->transform().position());
  })) << "the destination survives the rebuild";
  EXPECT_FALSE(crossed);
}

TEST_F(NavTest, AStoppedAgentHaltsKeepsItsDestinationAndGoesOnWhenReleased) {
  ASSERT_TRUE(surface->BuildNavMesh());
  NavAgent* a = Agent({-8, 0, 0}, 3.f);
  const Vec3 target{8, 0, 0};
  a->SetDestination(target);
  // One second at 3 m/s covers at most 3 of the 16 m, so the agent is at speed and still far from
  // its target.
  for (int i = 0; i < 60; ++i)
    Frame();
  EXPECT_GT(a->velocity().magnitude(), 2.5f) << "walking at about its speed";
  EXPECT_LE(a->velocity().magnitude(), 3.01f);
  a->set_isStopped(true);
  for (int i = 0; i < 60; ++i)
    Frame();
  // Taken after a second of braking; the next second must then show no drift above 1 cm, the
  // square root of 1e-4.
  const Vec3 halted = a->transform().position();
  for (int i = 0; i < 60; ++i)
    Frame();
  EXPECT_LT(a->velocity().sqrMagnitude(), 1e-4f);
  EXPECT_LT((a->transform().position() - halted).sqrMagnitude(), 1e-4f);
  EXPECT_TRUE(a->hasDestination());
  a->set_isStopped(false);
  EXPECT_TRUE(WalkTo(a, target, 10));
}

// A stopped agent that has come to rest leaves the crowd: a walker goes straight through it and
// does not push it, and once released it walks from where it rested to the destination it was
// given meanwhile.
TEST_F(NavTest, AStoppedAgentAtRestLeavesTheCrowdUntilReleased) {
  ASSERT_TRUE(surface->BuildNavMesh());
  // It stands at the origin, right on the walker's straight line from x = -6 to x = 6.
  NavAgent* waiting = Agent({0, 0, 0});
  waiting->SetDestination({0, 0, 0});
  waiting->set_isStopped(true);
  for (int i = 0; i < 60; ++i)
    Frame();
  EXPECT_TRUE(waiting->isOnNavMesh()) << "at rest, still on the floor";
  const Vec3 rested = waiting->transform().position();
  NavAgent* walker = Agent({-6, 0, 0});
  walker->SetDestination({6, 0, 0});
  // Starts larger than any distance possible on the floor, whose diagonal is about 22.4 m.
  float closest = 100;
  EXPECT_TRUE(WalkTo(walker, {6, 0, 0}, 10, [&] {
    closest = std::min(
        closest, (walker->transform().position() - waiting->transform().position()).magnitude());
  }));
  EXPECT_LT(closest, 0.2f) << "straight through the resting agent";
  // A squared distance of 1e-6 allows 1 mm of movement.
  EXPECT_LT((waiting->transform().position() - rested).sqrMagnitude(), 1e-6f) << "not pushed";
  EXPECT_TRUE(waiting->SetDestination({0, 0, 4})) << "kept for when it is released";
  for (int i = 0; i < 30; ++i)
    Frame();
  EXPECT_LT((waiting->transform().position() - rested).sqrMagnitude(), 1e-6f) << "still stopped";
  waiting->set_isStopped(false);
  EXPECT_TRUE(WalkTo(waiting, {0, 0, 4}, 5));
}

TEST_F(NavTest, AnAgentEnabledBeforeTheBuildWalksOnceTheMeshExists) {
  NavAgent* a = Agent({-6, 0, 2});
  EXPECT_FALSE(a->isOnNavMesh());
  // The call reports failure yet the target is remembered: the agent walks there at the end
  // without a second call.
  EXPECT_FALSE(a->SetDestination({6, 0, 2})) << "no mesh yet";
  for (int i = 0; i < 10; ++i)
    Frame();
  // Compared exactly: without a mesh the agent must leave its transform alone.
  EXPECT_EQ(a->transform().position(), Vec3(-6, 0, 2));
  ASSERT_TRUE(surface->BuildNavMesh());
  // No frame runs between the build and this check, so the answer must change with the build
  // itself.
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_TRUE(WalkTo(a, {6, 0, 2}, 10));
}

TEST_F(NavTest, PlacingTheObjectMovesItsAgentAndHidingItLeavesTheCrowd) {
  ASSERT_TRUE(surface->BuildNavMesh());
  NavAgent* a = Agent({-6, 0, 0});
  a->gameObject()->SetActive(false);
  EXPECT_FALSE(a->isOnNavMesh());
  // Moved while inactive, so on activation the agent must join the mesh at the new place, not the
  // old one.
  a->transform().set_position({5, 0, 3});
  a->gameObject()->SetActive(true);
  EXPECT_TRUE(a->isOnNavMesh());
  a->SetDestination({5, 0, -3});
  a->transform().set_position({-5, 0, 3});  // moved by the game while walking
  Frame();
  // One frame at 4 m/s is about 0.07 m, so 0.2 m leaves room for a step but not for a return to
  // the old position 10 m away.
  EXPECT_LT((a->transform().position() - Vec3(-5, 0, 3)).magnitude(), 0.2f);
  EXPECT_TRUE(WalkTo(a, {5, 0, -3}, 10));
}

TEST_F(NavTest, AgentsMoveOnTheSurfaceOfTheirOwnType) {
  auto* roads = world.CreateObject("Roads")->AddComponent<NavSurface>();
  roads->agentTypeID = 1;
  roads->floor.walkable = {{{-10, 0, 20}, {10, 0, 24}}};  // a road apart from the floor
  ASSERT_TRUE(surface->BuildNavMesh());
  engine::Object* o = world.CreateObject("Car");
  o->transform().set_position({-8, 0, 22});
  auto* car = o->AddComponent<NavAgent>();
  car->set_agentTypeID(1);
  EXPECT_FALSE(car->isOnNavMesh()) << "the people's floor does not take a car";
  ASSERT_TRUE(roads->BuildNavMesh());
  EXPECT_TRUE(car->isOnNavMesh());
  NavAgent* person = Agent({-6, 0, 0});
  // One current surface is kept for each agent type, so building the roads must not displace the
  // floor.
  EXPECT_EQ(NavSurface::Current(0), surface);
  EXPECT_EQ(NavSurface::Current(1), roads);
  car->SetDestination({8, 0, 22});
  EXPECT_TRUE(WalkTo(car, {8, 0, 22}, 10)) << "the car drives along its road";
  EXPECT_LT(person->transform().position().z, 5) << "the person stays on its floor";
}

TEST_F(NavTest, AnAgentThatAvoidsNobodyPassesThroughTheOthers) {
  ASSERT_TRUE(surface->BuildNavMesh());
  NavAgent* a = Agent({-6, 0, 0});
  NavAgent* b = Agent({6, 0, 0});
  for (NavAgent* x : {a, b})
    x->set_avoidsOthers(false);
  a->SetDestination({6, 0, 0});
  b->SetDestination({-6, 0, 0});
  // Both walk the same line at the same speed in opposite directions, so they meet near x = 0.
  float closest = 100;
  const bool arrived = WalkTo(a, {6, 0, 0}, 10, [&] {
    closest =
        std::min(closest, (a->transform().position() - b->transform().position()).magnitude());
  });
  EXPECT_TRUE(arrived);
  // They close at 8 m/s, about 0.13 m a frame, so some frame must catch them within 0.07 m of each
  // other if neither swerves.
  EXPECT_LT(closest, 0.2f) << "straight through each other";
  EXPECT_LT(std::abs(a->transform().position().z), 0.05f) << "not pushed aside";
}

TEST_F(NavTest, AFloorWithNothingWalkableLeftKeepsThePreviousMesh) {
  ASSERT_TRUE(surface->BuildNavMesh());
  // A 30 by 30 m box covers the whole 20 by 10 m floor.
  surface->floor.obstacles = {{{0, 0, 0}, {30, 1, 30}, 0}};
  EXPECT_FALSE(surface->BuildNavMesh());
  EXPECT_TRUE(surface->built());
  Vec3 hit;
  EXPECT_TRUE(surface->SamplePosition({0, 0, 0}, 0.5f, &hit));
  // The point lies 15 m past the floor's edge, far beyond the 0.5 m search distance.
  EXPECT_FALSE(surface->SamplePosition({0, 0, 20}, 0.5f, &hit)) << "off the floor";
}

}  // namespace
