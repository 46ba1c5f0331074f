/*
 * Checks coroutines started on components: when their waits end, how nested ones hand back control
 * and errors, and what stops them. A routine runs at once up to its first wait, inside
 * StartCoroutine; the rest runs inside the world's Tick as the fixture steps frames. Routines
 * report through references to the test's own locals, so frames may be run only while those locals
 * live. Several tests also check that the world's routine count falls back to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Routine;

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::Reset(); }
  // One frame of 1/60 s, as the runtime runs it.
  void Frame() {
    engine::Time::BeginFrame(1.0 / 60);
    // Tick receives the clock's own delta rather than 1/60, so time scale and the cap on long
    // frames reach the waits.
    world.Tick(engine::Time::deltaTimeD(), engine::Time::frameCount());
  }
  // Returns how many frames it ran until the flag was set, counting from 1, or -1 when the limit
  // passes, which cannot be mistaken for a count. The flag is a reference because a routine
  // changes it during Frame.
  int FramesUntil(const bool& flag, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (flag) return i;
    }
    return -1;
  }
  engine::Component* Owner() {
    auto* o = world.CreateObject("owner");
    return o->AddComponent<engine::Component>();
  }
  engine::World world;
};

// The delay is copied into the coroutine, but `flag` still refers to the caller's variable, which
// must outlive the wait.
Routine SetAfter(double seconds, bool& flag) {
  co_await engine::WaitSeconds(seconds);
  flag = true;
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameThatReachesTheTime) {
  struct Case {
    double seconds;
    int frames;
  };
  // At 60 frames a second 0.5 s is 30 frames and 0.4 s is 24; 0.01 s is shorter than one frame and
  // 0 still costs one. Repeated sums of 1/60 are not exact in binary, so these counts also pin
  // down rounding at the boundary.
  for (Case c : {Case{0.5, 30}, Case{0.4, 24}, Case{1.0, 60}, Case{0.01, 1}, Case{0, 1}}) {
    bool done = false;
    Owner()->StartCoroutine(SetAfter(c.seconds, done));
    EXPECT_FALSE(done) << "a wait never ends in the frame it began";
    EXPECT_EQ(FramesUntil(done), c.frames) << c.seconds << " s";
  }
}

TEST_F(RoutineTest, TimeScaleSlowsWaits) {
  bool done = false;
  engine::Time::set_timeScale(0.5f);
  Owner()->StartCoroutine(SetAfter(0.5, done));
  // At half speed a frame counts for 1/120 s, so half a second takes 60 frames instead of 30.
  EXPECT_EQ(FramesUntil(done), 60);
}

TEST_F(RoutineTest, AFrameAfterAStallCountsNoMoreThanTheCap) {
  bool done = false;
  Owner()->StartCoroutine(SetAfter(5, done));
  engine::Time::BeginFrame(3600);  // an hour in the background
  world.Tick(engine::Time::deltaTimeD(), engine::Time::frameCount());
  EXPECT_FALSE(done);
  // The hour is cut to a third of a second, well short of the 5 s wait.
  EXPECT_NEAR(engine::Time::deltaTime(), 1.0 / 3.0, 1e-6);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child starts");
  co_await engine::WaitSeconds(0.1);
  log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent starts");
  co_await Child(log);
  log.push_back("parent resumes");
  co_await Child(log);
  log.push_back("parent ends");
}

TEST_F(RoutineTest, AwaitedRoutineRunsAtOnceAndResumesItsCaller) {
  std::vector<std::string> log;
  Owner()->StartCoroutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"}));
  // Two waits of 0.1 s need about 6 frames each, so 20 frames are enough for the parent to finish.
  for (int i = 0; i < 20; ++i)
    Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts", "child ends",
                                           "parent resumes", "child starts", "child ends",
                                           "parent ends"}));
  EXPECT_EQ(world.routines().count(), 0u);
}

Routine Failing() {
  // The wait moves the throw out of StartCoroutine and into a later Tick.
  co_await engine::NextFrame();
  throw std::runtime_error("bad data");
}

Routine CatchesChild(std::string& caught) {
  try {
    co_await Failing();
  } catch (const std::exception& e) {
    caught = e.what();
  }
}

TEST_F(RoutineTest, AnErrorInAChildSurfacesInTheCaller) {
  std::string caught;
  Owner()->StartCoroutine(CatchesChild(caught));
  // A single frame must carry the whole chain: the child resumes and throws, and the parent's
  // catch runs.
  Frame();
  EXPECT_EQ(caught, "bad data");
}

TEST_F(RoutineTest, AnUncaughtErrorIsLoggedAndEndsTheRoutine) {
  engine::Log::ResetCounts();
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  Owner()->StartCoroutine(Failing());
  Frame();
  // A second frame shows that the failed routine is neither resumed nor reported again.
  Frame();
  engine::Log::SetSink({});
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
  bool done = false;
  engine::Component* owner = Owner();
  owner->StartCoroutine(SetAfter(0.2, done));
  Frame();
  owner->gameObject()->SetActive(false);
  // Switched back on before any frame runs, so an owner that is active again must not revive the
  // routine.
  owner->gameObject()->SetActive(true);
  for (int i = 0; i < 60; ++i)
    Frame();
  EXPECT_FALSE(done);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, StoppingOneRoutineByItsHandleLeavesTheOwnersOthersRunning) {
  bool stopped = false, kept = false, early = false;
  engine::Component* owner = Owner();
  engine::Component* other = Owner();
  engine::RoutineHandle a = owner->StartCoroutine(SetAfter(0.5, stopped));
  owner->StartCoroutine(SetAfter(0.5, kept));
  engine::RoutineHandle b = owner->StartCoroutine(SetAfter(0.1, early));
  ASSERT_TRUE(a);
  EXPECT_EQ(FramesUntil(early), 6);
  owner->StopCoroutine(a);
  owner->StopCoroutine(b);  // already ended: nothing happens
  other->StopCoroutine(a);  // not its routine
  // The first 6 frames already count towards this 0.5 s wait, leaving 30 - 6 = 24.
  EXPECT_EQ(FramesUntil(kept), 24);
  EXPECT_FALSE(stopped);
  EXPECT_EQ(world.routines().count(), 0u);
}

Routine DeactivatesItself(engine::Component* self, int& steps) {
  ++steps;
  self->gameObject()->SetActive(false);
  ++steps;  // runs on to the next wait, then ends
  co_await engine::NextFrame();
  ++steps;
}

TEST_F(RoutineTest, ARoutineThatSwitchesOffItsOwnObjectEndsSafely) {
  int steps = 0;
  engine::Component* owner = Owner();
  // The first two steps run inside this call, so the object is already inactive when
  // StartCoroutine returns.
  owner->StartCoroutine(DeactivatesItself(owner, steps));
  Frame();
  Frame();
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, InactiveObjectsCannotStartRoutines) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  bool done = false;
  engine::Component* owner = Owner();
  owner->gameObject()->SetActive(false);
  owner->StartCoroutine(SetAfter(0, done));
  engine::Log::SetSink({});
  EXPECT_EQ(world.routines().count(), 0u);
}

// The task is taken by value, yet completing the test's own copy wakes this one, so copies share
// their result.
Routine WaitForTask(engine::Task<int> task, int& got) {
  got = co_await task;
}

TEST_F(RoutineTest, AWaitedTaskResumesOnTheFrameAfterItCompletes) {
  engine::Task<int> task;
  int got = 0;
  Owner()->StartCoroutine(WaitForTask(task, got));
  Frame();
  task.Complete(42);
  // Completing a task does not resume the waiter on the spot; that is left to the next frame.
  EXPECT_EQ(got, 0);
  Frame();
  EXPECT_EQ(got, 42);
}

Routine WaitForFlag(const bool& flag, bool& done) {
  co_await engine::WaitUntil([&flag] { return flag; });
  done = true;
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
  bool flag = false, done = false;
  Owner()->StartCoroutine(WaitForFlag(flag, done));
  Frame();
  EXPECT_FALSE(done);
  flag = true;
  Frame();
  EXPECT_TRUE(done);
}

}  // namespace

namespace {

Routine WaitOnNamedPredicate(std::shared_ptr<int> p, bool& done) {
  // A predicate that owns something is named first (see WaitUntil).
  auto ready = [p] { return *p == 1; };
  // `ready` is a local of the coroutine, so it and its shared pointer live until the wait is over.
  co_await engine::WaitUntil(ready);
  done = true;
}

TEST_F(RoutineTest, APredicateOwningItsStateWaitsSafelyWhenNamed) {
  auto p = std::make_shared<int>(0);
  bool done = false;
  Owner()->StartCoroutine(WaitOnNamedPredicate(p, done));
  Frame();
  *p = 1;
  Frame();
  EXPECT_TRUE(done);
  // Checked while compiling, so a mistake stops the build. The lambda in WaitForFlag holds only a
  // reference and may be written inline; one that holds a string may not.
  static_assert(!std::is_constructible_v<engine::WaitUntil,
                                         decltype([s = std::string()] { return s.empty(); })>,
                "an owning lambda written inside the co_await is refused");
}

}  // namespace
