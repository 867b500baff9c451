// SPDX-License-Identifier: MIT
// The frame order of components: creation, start-up, updates, removal and scene loads.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/harness.hpp"
#include "runtime/core/event.hpp"
#include "runtime/data/callback_list.hpp"
#include "runtime/data/type_builder.hpp"

namespace cj {
namespace {

// Where the components write the order of their hooks. It points at the running test's list and is
// null otherwise, in which case nothing is recorded.
std::vector<std::string>* gCalls = nullptr;

class Probe : public Component {
 public:
  std::string Tag;
  bool ThrowInUpdate = false;
  void OnLoad() override { Record("load"); }
  void OnCreate() override { Record("create"); }
  void OnStart() override { Record("start"); }
  void OnUpdate() override {
    Record("update");
    // Thrown after the call is recorded, so the list shows that the update was reached.
    if (ThrowInUpdate) throw InvalidOperationError("probe failed on purpose");
  }
  void OnEnable() override { Record("enable"); }
  void OnDisable() override { Record("disable"); }
  void OnDestroy() override { Record("destroy"); }
  void Record(const char* what) {
    if (gCalls) gCalls->push_back(Tag + ":" + what);
  }
};

// Starts but has no update of its own.
class StartOnly : public Component {
 public:
  void OnStart() override {
    if (gCalls) gCalls->push_back("s:start");
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls = &calls;
    // The names given here are the ones the scenes' JSON uses to create a component and set its
    // fields.
    h.Reg()
        .Add<Probe>("Probe")
        .Field("Tag", &Probe::Tag)
        .Field("ThrowInUpdate", &Probe::ThrowInUpdate);
    h.Reg().Add<StartOnly>("StartOnly");
  }
  // The harness is destroyed after TearDown, so a hook that runs then finds null instead of
  // writing to a list of a finished test.
  void TearDown() override { gCalls = nullptr; }
  std::vector<std::string> calls;
  Harness h;
};

TEST_F(LifecycleTest, WholeSceneIsCreatedBeforeAnythingStarts) {
  h.Load(R"({"objects": [
    {"name": "A", "components": [{"type": "Probe", "Tag": "a"}],
     "children": [{"name": "B", "components": [{"type": "Probe", "Tag": "b"}]}]},
    {"name": "C", "active": false, "components": [{"type": "Probe", "Tag": "c"}]}]})");
  // assets load for every component, also on inactive objects, before anything is created
  EXPECT_EQ(calls, (std::vector<std::string>{"a:load", "b:load", "c:load", "a:create", "b:create",
                                             "a:enable", "b:enable"}));
  calls.clear();
  h.Step();
  // Starting is a pass of its own before the updates: both components have started before the
  // first one updates.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update"}));
  calls.clear();
  // an inactive object's components are created when it first becomes active
  h.Find("C")->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c:create", "c:enable"}));
  calls.clear();
  h.Step();
  // C was activated between frames and starts in this one. Its start comes ahead of the update of
  // a, but its update keeps its place in the scene, after b.
  EXPECT_EQ(calls, (std::vector<std::string>{"c:start", "a:update", "b:update", "c:update"}));
}

TEST_F(LifecycleTest, SwitchingOrMovingAnObjectDecidesWhatIsActiveBelowIt) {
  h.Load(R"({"objects": [
    {"name": "A", "children": [{"name": "B", "children": [
      {"name": "C", "components": [{"type": "Probe", "Tag": "c"}, {"type": "StartOnly"}]}]}]},
    {"name": "D", "active": false}]})");
  Object* a = h.Find("A");
  Object* c = h.Find("A/B/C");
  Object* d = h.Find("D");
  // Runs one frame and counts the updates of C in it. The list is emptied first, so it holds just
  // that frame's calls afterwards.
  auto updatesInAStep = [&] {
    calls.clear();
    h.Step();
    return std::count(calls.begin(), calls.end(), "c:update");
  };
  EXPECT_EQ(updatesInAStep(), 1);
  // The component without an update takes part in the start pass only.
  EXPECT_EQ(calls, (std::vector<std::string>{"c:start", "s:start", "c:update"}));
  a->SetActive(false);
  // C's own switch was not touched; it is off because A, two levels up, is.
  EXPECT_FALSE(c->ActiveInHierarchy());
  EXPECT_EQ(updatesInAStep(), 0);
  a->SetActive(true);
  EXPECT_TRUE(c->ActiveInHierarchy());
  EXPECT_EQ(updatesInAStep(), 1);
  // Moving below an inactive parent has the same effect as switching off a parent.
  c->SetParent(d);
  EXPECT_FALSE(c->ActiveInHierarchy());
  EXPECT_EQ(updatesInAStep(), 0);
  // D is inactive and C is now its child, so the copy holds a C of its own with the same tag, also
  // inactive.
  Object* copy = h.Rt().Instantiate(*d);
  EXPECT_FALSE(copy->Find("C")->ActiveInHierarchy());
  d->SetActive(true);
  EXPECT_TRUE(c->ActiveInHierarchy());
  EXPECT_FALSE(copy->Find("C")->ActiveInHierarchy());
  // One update, not two: the copy's probe would also record c:update if activating the original
  // had reached it.
  EXPECT_EQ(updatesInAStep(), 1);
  // Without a parent C is a root object, so switching D off no longer affects it.
  c->SetParent(nullptr);
  d->SetActive(false);
  EXPECT_TRUE(c->ActiveInHierarchy());
  EXPECT_EQ(updatesInAStep(), 1);
}

TEST_F(LifecycleTest, RemovalWaitsForTheEndOfTheFrameChildrenFirst) {
  h.Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "Tag": "a"}],
    "children": [{"name": "B", "components": [{"type": "Probe", "Tag": "b"}]}]}]})");
  h.Step();
  Object* a = h.Find("A");
  // A Ref does not keep its target alive; it tests false once the object is gone.
  Ref<Object> refA(a);
  Ref<Probe> refB(h.Get<Probe>("A/B"));
  calls.clear();
  // Destroy only queues the object. In the next step both probes still update, and the removal
  // follows at the end, with B finished before its parent A.
  h.Rt().Destroy(a);
  EXPECT_TRUE(refA) << "still there until the frame ends";
  h.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:update", "b:update", "b:disable", "b:destroy",
                                             "a:disable", "a:destroy"}));
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
  // Tells a reference whose target was removed from one that is simply empty.
  EXPECT_TRUE(refB.IsDangling());
  EXPECT_EQ(h.Find("A"), nullptr);
}

TEST_F(LifecycleTest, TreesDeeperThanTheStackAreNamedAndRemoved) {
  Object* top = h.Rt().CreateObject("Top");
  Object* deepest = top;
  // Every new object is the child of the one before, which makes a chain 100000 levels deep.
  // Building the path and removing the tree have to work without recursion, or they would overflow
  // the stack.
  for (int i = 0; i < 100000; ++i) deepest = h.Rt().CreateObject("n", deepest);
  Ref<Object> ref(deepest);
  // "Top" has 3 characters and each level adds the 2 of "/n", which makes 200003.
  EXPECT_EQ(deepest->Path().size(), 3 + 100000 * 2u);
  EXPECT_EQ(deepest->Path().substr(0, 6), "Top/n/");
  // siblings that go in one frame leave their parent in one pass; the rest stay in order
  Object* parent = h.Rt().CreateObject("Parent");
  std::vector<Object*> children;
  for (int i = 0; i < 6; ++i) children.push_back(h.Rt().CreateObject(std::to_string(i), parent));
  h.Rt().Destroy(top);
  h.Rt().Destroy(children[1]);
  h.Rt().Destroy(children[4]);
  // A second request for the same object must not remove it twice or take a sibling with it.
  h.Rt().Destroy(children[4]);  // queued twice
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(h.Find("Top"), nullptr);
  ASSERT_NE(h.Find("Parent"), nullptr);
  std::string left;
  // GetChild gives null past the last child, which ends the loop.
  for (size_t i = 0; Object* c = parent->GetChild(i); ++i) left += c->Name();
  // Of 0 to 5, the children 1 and 4 are gone and the others have closed up in order.
  EXPECT_EQ(left, "0235");
}

TEST_F(LifecycleTest, ExceptionInOneUpdateIsLoggedAndOthersRun) {
  h.Load(R"({"objects": [
    {"name": "A", "components": [{"type": "Probe", "Tag": "a", "ThrowInUpdate": true}]},
    {"name": "B", "components": [{"type": "Probe", "Tag": "b"}]}]})");
  // A comes before B, so its exception is thrown while B's update is still to come.
  h.Step();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "b:update"), calls.end());
  // The log holds the exception's message by itself, once for the one frame that ran.
  EXPECT_EQ(h.Errors(), (std::vector<std::string>{"probe failed on purpose"}));
}

TEST_F(LifecycleTest, SceneLoadAtEndOfFrameKeepsMarkedObjects) {
  // Called with the scene's name when a scene is loaded, to create its objects.
  h.Rt().SetSceneBuilder([](Runtime& rt, const std::string& name) {
    // Creation hooks wait for EndBatch. Without the batch, OnCreate could run inside AddComponent,
    // before Tag is set, and the "Next:create" looked for below would be recorded without its tag.
    rt.BeginBatch();
    rt.CreateObject("From" + name)->AddComponent<Probe>()->Tag = name;
    rt.EndBatch();
  });
  h.Load(R"({"objects": [{"name": "Keep", "components": [{"type": "Probe", "Tag": "keep"}]},
                         {"name": "Drop", "components": [{"type": "Probe", "Tag": "drop"}]}]})");
  // The mark has to be set before the end of the frame in which the load takes place.
  h.Rt().KeepAcrossScenes(h.Find("Keep"));
  h.Step();
  calls.clear();
  h.Rt().Scenes().LoadScene("Next");
  EXPECT_NE(h.Find("Drop"), nullptr) << "the load waits for the end of the frame";
  h.Step();
  EXPECT_EQ(h.Find("Drop"), nullptr);
  EXPECT_NE(h.Find("Keep"), nullptr);
  EXPECT_NE(h.Find("FromNext"), nullptr);
  EXPECT_EQ(h.Rt().Scenes().CurrentScene(), "Next");
  EXPECT_TRUE(h.TraceContains("trace scene load Next"));
  // the new scene's component was created during the load and starts in the next frame
  auto createdAt = std::find(calls.begin(), calls.end(), "Next:create");
  ASSERT_NE(createdAt, calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "Next:start"), calls.end());
  h.Step();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Next:start"), calls.end());
}

TEST_F(LifecycleTest, SceneLoadWaitsWhileItsDataIsOnItsWay) {
  h.Rt().SetSceneBuilder([](Runtime& rt, const std::string& name) {
    rt.BeginBatch();
    rt.CreateObject("From" + name);
    rt.EndBatch();
  });
  h.Load(R"({"objects": [{"name": "Old"}]})");
  bool arrived = false;
  h.Rt().Scenes().SetDataReady(
      [&](const std::string& scene) { return scene != "Next" || arrived; });
  h.Rt().Scenes().LoadScene("Next");
  h.Step();
  h.Step();
  EXPECT_NE(h.Find("Old"), nullptr) << "the old scene plays on while the data is fetched";
  EXPECT_EQ(h.Find("FromNext"), nullptr);
  arrived = true;
  h.Step();
  EXPECT_EQ(h.Find("Old"), nullptr);
  EXPECT_NE(h.Find("FromNext"), nullptr);
  EXPECT_EQ(h.Rt().Scenes().CurrentScene(), "Next");
}

TEST_F(LifecycleTest, RunAfterCountsGameTimeAndSkipsDestroyedOwners) {
  h.Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "Tag": "a"}]},
                         {"name": "B", "components": [{"type": "Probe", "Tag": "b"}]}]})");
  std::vector<std::string> fired;
  h.Get<Probe>("A")->RunAfter(0.5f, [&] { fired.push_back("a"); });
  h.Get<Probe>("B")->RunAfter(0.5f, [&] { fired.push_back("b"); });
  // B is gone after the first of the frames below, long before its callback is due.
  h.Rt().Destroy(h.Find("B"));
  // Four frames add up to 0.4 s, short of the 0.5 s asked for; the fifth reaches it.
  h.Steps(4, 0.1f);
  EXPECT_TRUE(fired.empty());
  h.Step(0.1f);
  EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndMovesInnerReferences) {
  struct Holder : Component {
    // One reference will point into the copied tree and one out of it.
    Ref<Object> Inner, Outer;
  };
  h.Reg().Add<Holder>("Holder").Field("Inner", &Holder::Inner).Field("Outer", &Holder::Outer);
  // "@./Child" is looked up from T itself, "@Other" from the scene.
  h.Load(R"({"objects": [{"name": "Other"},
    {"name": "T", "active": false, "components": [{"type": "Probe", "Tag": "t"},
       {"type": "Holder", "Inner": "@./Child", "Outer": "@Other"}], "children": [{"name": "Child"}]}]})");
  // T is inactive, and its copy is switched on separately afterwards. A reference to an object
  // inside T has to lead to the matching object in the copy, while one to an object outside stays
  // as it is.
  Object* copy = h.Rt().Instantiate(*h.Find("T"));
  copy->SetActive(true);
  auto* holder = copy->GetComponent<Holder>();
  EXPECT_EQ(holder->Inner.Get(), copy->FindChild("Child"));
  EXPECT_EQ(holder->Outer.Get(), h.Find("Other"));
  EXPECT_EQ(copy->GetComponent<Probe>()->Tag, "t");
}

TEST(EventTest, SkipsDestroyedListenersAndRemovesByIdentity) {
  Event<int> e;
  std::vector<int> got;
  // The first listener is tied to this object's lifetime; the other two have no owner.
  auto owner = std::make_unique<Trackable>();
  e.Add(owner.get(), [&](int v) { got.push_back(v * 10); });
  // Two lambdas can't be compared, so the id returned by Add is what identifies a listener for
  // removal.
  ListenerId plain = e.Add([&](int v) { got.push_back(v); });
  e.Add([&](int v) { got.push_back(v + 100); });
  e(1);
  owner.reset();
  e.Remove(plain);
  e(2);
  // The first call reaches all three in the order they were added: 10, 1, 101. For the second, one
  // owner is gone and one listener is removed, which leaves 102.
  EXPECT_EQ(got, (std::vector<int>{10, 1, 101, 102}));
}

// A listener may change the list it is called from: what it removes is not called, what it adds
// is called from the next raise on, and a raise inside a raise sees the same listeners.
TEST(EventTest, ListenersChangedWhileRaisingTakeEffectInOrder) {
  Event<int> e;
  std::vector<int> got;
  ListenerId later = 0;
  e.Add([&](int v) {
    got.push_back(v);
    if (v == 1) {
      e.Remove(later);
      e.Add([&](int w) { got.push_back(w + 50); });
      e(2);  // nested: the removed one is skipped, the added one waits
    }
  });
  later = e.Add([&](int v) { got.push_back(v + 100); });
  e(1);
  EXPECT_EQ(e.Count(), 2u);
  e(3);
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 53}));
}

TEST_F(LifecycleTest, OneShotCallbackEntriesRunOnce) {
  struct Counter : Component {
    int N = 0;
    void Bump(int by) { N += by; }
  };
  h.Reg().Add<Counter>("Counter").Method("Bump", &Counter::Bump);
  h.Load(R"({"objects": [{"name": "C", "components": [{"type": "Counter"}]}]})");
  CallbackList list;
  // The last argument marks an entry that is dropped after its first run.
  list.Add(h.Find("C"), "Bump", 1, true);
  // A method can also be named together with its component type.
  list.Add(h.Find("C"), "Counter.Bump", 10, false);
  list.Add(h.Find("C"), "Missing");
  list.Invoke(h.Rt());
  list.Invoke(h.Rt());
  // The first Invoke adds 1 and 10, the second only 10, which makes 21.
  EXPECT_EQ(h.Get<Counter>("C")->N, 21);
  // The entry without a matching method stays in the list and logs its error at both calls; it
  // does not stop the others from running.
  EXPECT_EQ(h.Errors().size(), 2u);
  EXPECT_EQ(h.Errors().front(), "Callback: C has no method Missing");
}

}  // namespace
}  // namespace cj
