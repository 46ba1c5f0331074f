/*
 * Pins down when the engine calls a component's callbacks, and how destruction, lookup, a throwing
 * update and reparenting behave. Recorder components append their callbacks to the fixture's
 * vector through a global pointer, which SetUp sets and TearDown clears. Take returns what has
 * gathered and empties the vector, so each check sees only the events since the last one. Updates
 * run when a test calls Frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Object;
using engine::World;

std::vector<std::string>* g_events = nullptr;

// Records every callback it receives as "name:Callback".
class Recorder : public engine::Component {
 public:
  // Stays "?" until the test sets it, which makes callbacks that ran inside AddComponent
  // recognisable.
  std::string name = "?";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* what) { g_events->push_back(name + ":" + what); }
};

// A component that only holds data: it asks to be left out of the frame calls.
class DataOnly : public Recorder {
 public:
  DataOnly() { SkipFrameCalls(); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events = &events; }
  void TearDown() override { g_events = nullptr; }
  void Frame() { world.Tick(1.0 / 60, ++frame); }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  World world;
  std::uint64_t frame = 0;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, ComponentWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  Object* o = world.CreateObject("a");
  o->AddComponent<Recorder>()->name = "a";
  // Awake ran inside AddComponent, before the name was set.
  EXPECT_EQ(Take(), (Events{"?:Awake", "?:OnEnable"}));
  Frame();
  Frame();
  EXPECT_EQ(Take(), (Events{"a:Start", "a:Update", "a:Update"}));
}

TEST_F(LifecycleTest, ADataOnlyComponentWakesAndGoesButGetsNoFrameCalls) {
  Object* o = world.CreateObject("a");
  o->AddComponent<DataOnly>()->name = "a";
  Frame();
  Frame();
  o->SetActive(false);
  EXPECT_EQ(Take(), (Events{"?:Awake", "?:OnEnable", "a:OnDisable"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreFilled) {
  {
    World::BuildScope scope(world);
    Object* o = world.CreateObject("a");
    o->AddComponent<Recorder>()->name = "a";
    Object* off = world.CreateObject("b");
    off->AddComponent<Recorder>()->name = "b";
    // Switched off before the scope ends, so b is never woken and only the events of a appear.
    off->SetActive(false);
    EXPECT_TRUE(events.empty());
  }
  EXPECT_EQ(Take(), (Events{"a:Awake", "a:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndRestartsNothing) {
  Object* parent = world.CreateObject("parent");
  // The child itself is never switched off. An inactive parent is enough to hold back its Awake.
  parent->SetActive(false);
  Object* child = world.CreateObject("child", parent);
  child->AddComponent<Recorder>()->name = "c";
  Frame();
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  Frame();
  // Off and on again with no frame between: OnDisable and OnEnable repeat, while Awake and Start
  // do not.
  parent->SetActive(false);
  parent->SetActive(true);
  Frame();
  EXPECT_EQ(Take(), (Events{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:OnDisable",
                            "c:OnEnable", "c:Update"}));
}

TEST_F(LifecycleTest, DestroyEmptiesHandlesAtOnceAndCallsBackAtTheEndOfTheFrame) {
  Object* parent = world.CreateObject("parent");
  auto* r = parent->AddComponent<Recorder>();
  r->name = "p";
  Object* child = world.CreateObject("child", parent);
  child->AddComponent<Recorder>()->name = "c";
  engine::Handle<Recorder> handle = r;
  engine::Handle<Object> childHandle = child;
  Frame();
  Take();

  // Destroying the parent takes the child along. Handles and Find stop seeing both at once, but
  // the callbacks wait for FlushDestroyed, which finishes the parent before it turns to the child.
  world.Destroy(parent);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childHandle);
  EXPECT_THROW(*handle, engine::MissingObjectError);
  EXPECT_EQ(world.Find("child"), nullptr);
  EXPECT_TRUE(events.empty());
  world.FlushDestroyed();
  EXPECT_EQ(Take(), (Events{"p:OnDisable", "p:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
  EXPECT_TRUE(world.roots().empty());
}

TEST_F(LifecycleTest, FindSeesActiveObjectsByNameAndPath) {
  Object* a = world.CreateObject("A");
  Object* b = world.CreateObject("B", a);
  Object* c = world.CreateObject("C", b);
  c->set_tag("Marker");
  EXPECT_EQ(world.Find("C"), c);
  EXPECT_EQ(world.Find("A/B/C"), c);
  EXPECT_EQ(a->Find("B/C"), c);
  EXPECT_EQ(world.FindWithTag("Marker"), c);
  // Switching off b hides c as well, since c is active only while its ancestors are.
  b->SetActive(false);
  EXPECT_EQ(world.Find("C"), nullptr);
  EXPECT_EQ(world.Find("A/B/C"), nullptr);
  EXPECT_EQ(a->Find("B/C"), c);  // a child lookup also sees inactive children
  EXPECT_EQ(c->path(), "A/B/C");
  EXPECT_EQ(c->GetSiblingIndex(), 0);
}

class Thrower : public engine::Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndTheOthersStillRun) {
  // The error count is static, so earlier tests could have added to it.
  engine::Log::ResetCounts();
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  // Created ahead of the recorder, so that an exception which ended the frame would show as
  // missing events of g.
  world.CreateObject("bad")->AddComponent<Thrower>();
  world.CreateObject("good")->AddComponent<Recorder>()->name = "g";
  Take();
  Frame();
  // Restored before the checks, so that later log output is not swallowed.
  engine::Log::SetSink({});
  EXPECT_EQ(Take(), (Events{"g:Start", "g:Update"}));
  EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPosition) {
  Object* a = world.CreateObject("a");
  a->transform().set_localPosition({10, 0, 0});
  a->transform().set_localEulerAngles({0, 90, 0});
  Object* b = world.CreateObject("b");
  b->transform().set_position({10, 0, 5});
  // The offset from a to b is (0, 0, 5) in the world. To leave b where it is, SetParent has to
  // store that offset in the turned axes of a, as (-5, 0, 0).
  b->SetParent(a);
  engine::Vec3 p = b->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, 5, 1e-4);
  engine::Vec3 local = b->transform().localPosition();
  EXPECT_NEAR(local.x, -5, 1e-4);  // 90 degrees about y turns local -x into world +z
  EXPECT_NEAR(local.z, 0, 1e-4);
}

}  // namespace
