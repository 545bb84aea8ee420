/*
 * Checks how a World runs its components: the order of their steps, creation and destruction in
 * mid-frame, handles, routines, transforms, scene changes and trigger events. Most tests build a
 * scene, wake it with FlushCreated, step frames of a thirtieth of a second and compare what the
 * components wrote down with an exact list. The two crowd tests instead work out the expected
 * trigger events pair by pair with Touch and hold the world's events against them. Time is shared
 * by all tests, so the fixture resets it before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/collider.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"

using namespace engine;

namespace {

constexpr double Frame30 = 1.0 / 30.0;

/// Writes each step it runs into a shared journal.
struct Recorder : Component {
    // Note writes through this unchecked, so it must be set before the object wakes. Setting it
    // just after AddComponent is early enough, as waking does not happen inside that call.
    std::vector<std::string>* journal = nullptr;
    std::string id;
    void Note(const char* step) { journal->push_back(id + "." + step); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct WorldTest : ::testing::Test {
    void SetUp() override { Time::Reset(); }
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    World world;

    Recorder& Add(SceneObject& o, std::string id) {
        auto& r = o.AddComponent<Recorder>();
        r.journal = &journal;
        r.id = std::move(id);
        return r;
    }
};

// Awake and enable run as a pair for each object, while start, update and late update each finish
// for all objects before the next step begins. The second frame repeats only the updates.
TEST_F(WorldTest, SceneLoadRunsAllCreationStepsControllerFirstThenStartsBeforeUpdates) {
    world.RegisterScene("Test", [&](Scene& scene) {
        Add(scene.Create("a"), "a");
        auto& controller = Add(scene.Create("controller"), "c");
        scene.SetController(controller);
        auto& hidden = scene.Create("hidden");
        Add(hidden, "h");
        // Switched off before it wakes: it still gets its awake, but no enable, start or update.
        hidden.SetActive(false);
    });
    world.LoadScene("Test");
    world.Frame(Frame30);
    world.Frame(Frame30);
    // The controller woke first, so it also runs first in every later step.
    std::vector<std::string> expected = {"c.awake", "c.enable", "a.awake",  "a.enable", "h.awake",
                                         "c.start", "a.start",  "c.update", "a.update", "c.late",
                                         "a.late",  "c.update", "a.update", "c.late",   "a.late"};
    EXPECT_EQ(journal, expected);
}

TEST_F(WorldTest, InactiveObjectWaitsForItsFirstFrameStepAndCostsNoUpdates) {
    Scene& scene = world.CreateScene("s");
    auto& o = scene.Create("o");
    Add(o, "o");
    o.SetActive(false);
    world.FlushCreated();
    for (int i = 0; i < 3; ++i)
        world.Frame(Frame30);
    // Waking does not depend on being active; enable and start do, and they come once the object
    // is switched on.
    EXPECT_EQ(journal, std::vector<std::string>{"o.awake"});
    o.SetActive(true);
    world.Frame(Frame30);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.awake", "o.enable", "o.start", "o.update", "o.late"}));
}

TEST_F(WorldTest, HandlesReadNullAfterDestructionAndNeverNameALaterObject) {
    Scene& scene = world.CreateScene("s");
    auto& parent = scene.Create("parent");
    auto& child = scene.Create("child", &parent);
    Handle<SceneObject> hp(parent), hc(child);
    auto& r = Add(child, "child");
    Handle<Recorder> hr(r);
    world.FlushCreated();

    world.Destroy(parent);
    EXPECT_TRUE(hp) << "destruction waits for the end of the frame";
    // The destroyed parent takes its child and the child's component with it, so all three handles
    // go dead in this frame.
    world.Frame(Frame30);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(journal.back(), "child.destroy");

    // The freed slots are reused, but the old handles stay dead.
    auto& reuse = scene.Create("reuse");
    // Two objects died above, so two are made here, enough to take both of their slots.
    Add(scene.Create("reuse2"), "x");
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_TRUE(Handle<SceneObject>(reuse));
}

/// Creates, destroys and disables others from inside its update.
struct Meddler : Component {
    World* world = nullptr;
    SceneObject* victim = nullptr;
    SceneObject* sleeper = nullptr;
    std::vector<std::string>* journal = nullptr;
    int spawned = 0;
    void Update() override {
        if (victim) world->Destroy(*victim);
        if (sleeper) sleeper->SetActive(false);
        // Cleared so that the destroying and switching off happen in the first update only.
        victim = sleeper = nullptr;
        // The count is already raised when the id is built, so the first two updates make s1 and
        // s2. Later ones make nothing.
        if (spawned++ < 2) {
            auto& o = Object().GetScene().Create("spawn");
            auto& r = o.AddComponent<Recorder>();
            r.journal = journal;
            r.id = "s" + std::to_string(spawned);
        }
    }
};

TEST_F(WorldTest, ObjectsComeAndGoDuringSteps) {
    Scene& scene = world.CreateScene("s");
    // Made first, so its update runs before the others': the sleeper is switched off after its
    // start but before its first update, which is why no z.update is expected.
    auto& m = scene.Create("m").AddComponent<Meddler>();
    auto& victim = scene.Create("victim");
    auto& sleeper = scene.Create("sleeper");
    Add(victim, "v");
    Add(sleeper, "z");
    m.world = &world;
    m.victim = &victim;
    m.sleeper = &sleeper;
    m.journal = &journal;
    world.FlushCreated();
    // Drops the awake and enable entries of the victim and the sleeper, leaving only what the
    // frames write.
    journal.clear();

    world.Frame(Frame30);
    // The new object is created at once but updates only from the next frame; the sleeper stops at once;
    // the victim still runs this frame, as destruction happens at the frame's end.
    std::vector<std::string> first = {"v.start",  "z.start", "z.disable", "s1.awake", "s1.enable",
                                      "v.update", "v.late",  "v.disable", "v.destroy"};
    EXPECT_EQ(journal, first);
    journal.clear();
    world.Frame(Frame30);
    // s1 starts before any update of this frame. The meddler's update then wakes s2, which in turn
    // has to wait a frame for its own start.
    std::vector<std::string> second = {"s1.start", "s2.awake", "s2.enable", "s1.update", "s1.late"};
    EXPECT_EQ(journal, second);
}

struct Blinker : Component {
    std::vector<std::string> log;
    Routine Child() {
        log.push_back("child begins");
        co_await WaitForSeconds{0.1f};
        log.push_back("child ends");
    }
    Routine Main() {
        log.push_back("runs at once");
        // Held in a local of the routine, so the child stays alive while Main is suspended waiting
        // for it.
        auto child = Child();
        co_await child;
        log.push_back("after child");
        co_await WaitForSeconds{1.0f};
        log.push_back("after a second");
    }
};

TEST_F(WorldTest, RoutinesRunAtOnceAwaitChildrenAndFollowScaledTime) {
    Scene& scene = world.CreateScene("s");
    auto& b = scene.Create("b").AddComponent<Blinker>();
    world.FlushCreated();
    b.StartRoutine(b.Main());
    // When StartRoutine returns, Main has already run as far as the child's wait, without any
    // frame.
    EXPECT_EQ(b.log, (std::vector<std::string>{"runs at once", "child begins"}));
    // Four frames make 0.133 seconds, past the child's 0.1. Three would land on 0.1 itself, where
    // rounding would decide.
    for (int i = 0; i < 4; ++i)
        world.Frame(Frame30);
    EXPECT_EQ(b.log.back(), "after child");

    Time::SetTimeScale(0);
    // Two seconds of frames, twice what the pending wait needs, so a wait that ignored the time
    // scale would end here.
    for (int i = 0; i < 60; ++i)
        world.Frame(Frame30);
    EXPECT_EQ(b.log.back(), "after child") << "a paused game stops waits";
    Time::SetTimeScale(1);
    // One frame more than a second's worth, so that rounding in the summed steps cannot leave the
    // wait just short.
    for (int i = 0; i < 31; ++i)
        world.Frame(Frame30);
    EXPECT_EQ(b.log.back(), "after a second");
    EXPECT_FALSE(b.HasRoutines());
}

TEST_F(WorldTest, DeactivationCancelsRoutinesAndReactivationDoesNotResumeThem) {
    Scene& scene = world.CreateScene("s");
    auto& o = scene.Create("b");
    auto& b = o.AddComponent<Blinker>();
    world.FlushCreated();
    b.StartRoutine(b.Main());
    o.SetActive(false);
    // Checked before any frame runs: the routine is dropped by the switching off itself.
    EXPECT_FALSE(b.HasRoutines());
    o.SetActive(true);
    // Two seconds, longer than both waits of the routine together, so one that had been resumed
    // would have logged more.
    for (int i = 0; i < 60; ++i)
        world.Frame(Frame30);
    EXPECT_EQ(b.log, (std::vector<std::string>{"runs at once", "child begins"}));
}

/// A routine that switches its own object off while it runs.
struct SelfStopper : Component {
    int after = 0;
    Routine Run() {
        co_await NextFrame{};
        Object().SetActive(false);
        ++after;  // still runs: the routine ends at its next wait
        co_await NextFrame{};
        ++after;
    }
};

TEST_F(WorldTest, RoutineThatDeactivatesItsOwnerEndsSafely) {
    Scene& scene = world.CreateScene("s");
    auto& s = scene.Create("s").AddComponent<SelfStopper>();
    world.FlushCreated();
    s.StartRoutine(s.Run());
    // More frames than the two waits need, so a routine that lived on would bring the count to 2.
    for (int i = 0; i < 5; ++i)
        world.Frame(Frame30);
    EXPECT_EQ(s.after, 1);
    EXPECT_FALSE(s.HasRoutines());
}

TEST_F(WorldTest, TransformsComposeAndDepthAccumulatesInDouble) {
    Scene& scene = world.CreateScene("s");
    auto& parent = scene.Create("p");
    parent.SetLocalPosition({100, 0, 1000});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    auto& child = scene.Create("c", &parent);
    // Near 1000 neighbouring floats lie about 0.00006 apart, so adding this depth to the parent's
    // in float would lose it and both would come out equal.
    child.SetLocalPosition({10, 0, -0.00001f});
    // The child's (10, 0) is scaled to (20, 0), turned by 90 degrees to (0, 20) and moved by the
    // parent to (100, 20).
    EXPECT_NEAR(child.Position().x, 100, 1e-3);
    EXPECT_NEAR(child.Position().y, 20, 1e-3);
    EXPECT_NEAR(child.Rotation(), 90, 1e-3);
    EXPECT_LT(child.WorldTransform().z, parent.WorldTransform().z);
    // The flag keeps the place in the world: y stays 20 although the child's local y under its
    // parent was 0.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.Position().y, 20, 1e-3);
}

TEST_F(WorldTest, ReplacingASceneKeepsPersistentObjects) {
    world.RegisterScene("A", [&](Scene& scene) { Add(scene.Create("a"), "a"); });
    world.RegisterScene("B", [&](Scene& scene) { Add(scene.Create("b"), "b"); });
    world.LoadScene("A");
    world.Frame(Frame30);
    auto& keeper = world.ActiveScene()->Create("keeper");
    // The keeper is made in scene A, so without this it would go when B replaces that scene.
    world.KeepAcrossScenes(keeper);
    world.LoadScene("B");
    world.Frame(Frame30);
    EXPECT_EQ(world.Find("a"), nullptr);
    EXPECT_NE(world.Find("b"), nullptr);
    // Compares addresses, so the keeper has to be the very same object and not one made anew.
    EXPECT_EQ(world.Find("keeper"), &keeper);
    // Additive loading leaves B standing, so objects of both scenes are found afterwards.
    world.LoadScene("A", LoadMode::Additive);
    world.Frame(Frame30);
    EXPECT_NE(world.Find("a"), nullptr);
    EXPECT_NE(world.Find("b"), nullptr);
}

}  // namespace

namespace {

struct TriggerLog : Component {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Object().Name()); }
};

TEST_F(WorldTest, TriggersReportCreationMovementRadiusAndReactivation) {
    Scene& scene = world.CreateScene("s");
    auto& tower = scene.Create("tower");
    auto& range = tower.AddComponent<CircleCollider>(50.0f);
    // One trigger in a pair is enough; the enemy's collider stays an ordinary one.
    range.IsTrigger = true;
    auto& log = tower.AddComponent<TriggerLog>();
    auto& enemy = scene.Create("enemy");
    enemy.AddComponent<CircleCollider>(10.0f);
    enemy.SetLocalPosition({40, 0, 0});  // overlapping from the moment it exists
    world.FlushCreated();
    world.Frame(Frame30);
    EXPECT_EQ(log.events, std::vector<std::string>{"enter enemy"});

    // The centres are now 200 apart and the radii add up to 60, so the pair ends.
    enemy.SetLocalPosition({200, 0, 0});
    world.Frame(Frame30);
    // The radii now add up to 210, more than the distance of 200, although neither object has
    // moved.
    range.Radius = 200;  // growing the range finds it again
    world.Frame(Frame30);
    enemy.SetActive(false);
    world.Frame(Frame30);
    enemy.SetActive(true);
    world.Frame(Frame30);
    world.Destroy(enemy);
    world.Frame(Frame30);
    // The enemy goes at the end of the frame before, so a late exit would show only in this one.
    world.Frame(Frame30);
    std::vector<std::string> expected = {"enter enemy", "exit enemy", "enter enemy", "exit enemy",
                                         "enter enemy"};
    EXPECT_EQ(log.events, expected) << "a destroyed partner just drops out";
}

}  // namespace

namespace {

/// A collider of the crowd below: where it stands and how big it is.
struct Placed {
    std::string name;
    glm::vec2 at;
    float radius;      // a circle when above zero
    glm::vec2 size{};  // otherwise a box
    bool trigger;
    // Whether the object gets a component that logs events. It is apart from trigger, as a trigger
    // may have no listener.
    bool heard;
};

// The plain overlap test that the world's results are held against. Its comparisons are strict, so
// shapes that only meet at an edge do not touch: circles of radius 50 and 10 do at 59 apart, but
// not at 60.
bool Touch(const Placed& a, const Placed& b) {
    auto lo = [](const Placed& p) {
        return p.radius > 0 ? p.at - glm::vec2(p.radius) : p.at - p.size / 2.0f;
    };
    auto hi = [](const Placed& p) {
        return p.radius > 0 ? p.at + glm::vec2(p.radius) : p.at + p.size / 2.0f;
    };
    if (a.radius > 0 && b.radius > 0) {
        glm::vec2 d = a.at - b.at;
        return d.x * d.x + d.y * d.y < (a.radius + b.radius) * (a.radius + b.radius);
    }
    if (a.radius > 0 || b.radius > 0) {
        const Placed& c = a.radius > 0 ? a : b;
        const Placed& box = a.radius > 0 ? b : a;
        // The box's nearest point to the circle's centre. For a box reaching up to y 620 and a
        // circle of radius 25 at y 640 straight above it, that point is 20 away, so they touch. A
        // centre inside the box is its own nearest point, at distance zero.
        glm::vec2 n = glm::clamp(c.at, lo(box), hi(box));
        glm::vec2 d = c.at - n;
        return d.x * d.x + d.y * d.y < c.radius * c.radius;
    }
    // Boxes overlap only when their extents overlap on both axes.
    return lo(a).x < hi(b).x && lo(b).x < hi(a).x && lo(a).y < hi(b).y && lo(b).y < hi(a).y;
}

// The object of one placed collider, standing where it was placed.
SceneObject& Put(Scene& scene, const Placed& p) {
    auto& o = scene.Create(p.name);
    o.SetLocalPosition({p.at.x, p.at.y, 0});
    // A circle and a box reference have no common type of their own, so one branch is cast to the
    // base for the conditional to compile.
    Collider& c = p.radius > 0 ? static_cast<Collider&>(o.AddComponent<CircleCollider>(p.radius))
                               : o.AddComponent<BoxCollider>(p.size);
    c.IsTrigger = p.trigger;
    return o;
}

}  // namespace

// A shaft of listening ranges, silent walkers and silent triggers, some sharing a near edge:
// each listener hears exactly the colliders it overlaps where one of the two is a trigger, and
// nobody else hears anything.
TEST_F(WorldTest, TriggersInACrowdReachEveryListenerOnce) {
    std::vector<Placed> crowd;
    // A fixed seed gives the same crowd on each run, so a failure can be repeated.
    unsigned seed = 7;
    auto next = [&seed](int range) {
        // Unsigned arithmetic wraps round on overflow, which this generator relies on.
        seed = seed * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after few steps, so they are shifted out. The
        // result is a whole number from 0 to range - 1.
        return static_cast<float>((seed >> 8) % static_cast<unsigned>(range));
    };
    // Braced values are evaluated from left to right, so x, y and radius draw from the sequence in
    // a fixed order. The radii come out between 60 and 139.
    for (int i = 0; i < 8; ++i)
        crowd.push_back(
            {"tower" + std::to_string(i), {next(200) - 100, next(1200)}, 60.0f + next(80), {}, true, true});
    crowd.push_back({"gate", {0, 600}, 0, {150, 40}, true, true});
    for (int i = 0; i < 60; ++i)
        crowd.push_back(
            {"enemy" + std::to_string(i), {next(200) - 100, next(1200)}, 10.0f + next(10), {}, false, false});
    crowd.push_back({"crate", {20, 300}, 0, {30, 30}, false, false});
    // A trigger without a listener: the towers hear it, but nothing is logged on its own side.
    crowd.push_back({"shot", {-20, 500}, 8, {}, true, false});
    // Same near edge as the first tower's range, from the other list.
    crowd.push_back({"twin", crowd[0].at - glm::vec2(0, crowd[0].radius - 15), 15, {}, false, false});

    Scene& scene = world.CreateScene("s");
    // Runs parallel to crowd, with null for those that do not listen.
    std::vector<TriggerLog*> logs;
    for (const Placed& p : crowd) {
        SceneObject& o = Put(scene, p);
        logs.push_back(p.heard ? &o.AddComponent<TriggerLog>() : nullptr);
    }
    world.FlushCreated();
    world.Frame(Frame30);

    for (std::size_t i = 0; i < crowd.size(); ++i) {
        if (!logs[i]) continue;
        std::vector<std::string> expected;
        for (std::size_t j = 0; j < crowd.size(); ++j)
            if (j != i && (crowd[i].trigger || crowd[j].trigger) && Touch(crowd[i], crowd[j]))
                expected.push_back("enter " + crowd[j].name);
        std::vector<std::string> heard = logs[i]->events;
        // Only who was met counts here, not the order. Sorting keeps duplicates, so a pair told
        // twice still fails the comparison.
        std::sort(heard.begin(), heard.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected) << crowd[i].name;
        // Keeps the test from passing on empty lists.
        EXPECT_FALSE(expected.empty()) << crowd[i].name << " should meet someone in so thick a crowd";
    }
}

namespace {

/// Tells every change into one shared list, so that the order across listeners shows.
struct SharedTriggerLog : Component {
    std::vector<std::string>* told = nullptr;
    void OnTriggerEnter(Collider& other) override {
        told->push_back(Object().Name() + " enter " + other.Object().Name());
    }
    void OnTriggerExit(Collider& other) override {
        told->push_back(Object().Name() + " exit " + other.Object().Name());
    }
};

}  // namespace

// Ranges that stand still over a file of walkers stepping down the shaft: most pairs last from
// frame to frame while some end and some begin. Each frame tells exactly the pairs that changed,
// ends before beginnings, each group in the order the colliders were made, the earlier one's
// object first.
TEST_F(WorldTest, TriggersTellOnlyChangesInTheOrderTheCollidersWereMade) {
    std::vector<Placed> crowd;
    for (int i = 0; i < 5; ++i)
        crowd.push_back({"range" + std::to_string(i), {(i % 2) * 60.0f, 150.0f * i}, 90, {}, true, true});
    for (int i = 0; i < 30; ++i)
        crowd.push_back(
            {"walker" + std::to_string(i), {(i % 3) * 40.0f - 40, -25.0f * i}, 12, {}, false, false});
    crowd.push_back({"gate", {0, 500}, 0, {200, 30}, true, true});

    Scene& scene = world.CreateScene("s");
    std::vector<std::string> told;
    std::vector<SceneObject*> objects;
    for (const Placed& p : crowd) {
        SceneObject& o = Put(scene, p);
        if (p.heard) o.AddComponent<SharedTriggerLog>().told = &told;
        objects.push_back(&o);
    }
    // Leaves out pairs with no trigger or no listener, since no event is told for them and they
    // would only swell the counts.
    auto touching = [&crowd](std::size_t i, std::size_t j) {
        return (crowd[i].trigger || crowd[j].trigger) && (crowd[i].heard || crowd[j].heard) &&
               Touch(crowd[i], crowd[j]);
    };
    // Nothing touches before the first frame, so each overlap present from the start is expected
    // as an enter.
    std::vector<std::vector<bool>> before(crowd.size(), std::vector<bool>(crowd.size(), false));
    world.FlushCreated();
    int lasting = 0, changes = 0;
    for (int frame = 0; frame < 24; ++frame) {
        told.clear();
        world.Frame(Frame30);
        std::vector<std::string> exits, enters;
        std::vector<std::vector<bool>> now(crowd.size(), std::vector<bool>(crowd.size(), false));
        // Taking i below j walks the pairs in the order their colliders were made, which is the
        // order the world has to tell them in.
        for (std::size_t i = 0; i < crowd.size(); ++i)
            for (std::size_t j = i + 1; j < crowd.size(); ++j) {
                now[i][j] = touching(i, j);
                if (now[i][j] == before[i][j]) {
                    // Adds one only for a pair that touched in both frames; one that stayed apart
                    // adds zero.
                    lasting += now[i][j];
                    continue;
                }
                ++changes;
                auto& list = now[i][j] ? enters : exits;
                const char* way = now[i][j] ? " enter " : " exit ";
                // When both sides listen, a single change gives two lines, such as "range0 enter
                // range1" and then "range1 enter range0".
                if (crowd[i].heard) list.push_back(crowd[i].name + way + crowd[j].name);
                if (crowd[j].heard) list.push_back(crowd[j].name + way + crowd[i].name);
            }
        exits.insert(exits.end(), enters.begin(), enters.end());
        EXPECT_EQ(told, exits) << "frame " << frame;
        before = now;
        // The walkers move only after the comparison, and in both crowd and scene, so that Touch
        // and the next frame see the same places. Walker0 touches range0 at y 0, 40 and 80 and
        // leaves at 120: it stands 40 to the side, and the radii add up to 102.
        for (std::size_t i = 5; i < 35; ++i) {
            crowd[i].at.y += 40;
            objects[i]->SetLocalPosition({crowd[i].at.x, crowd[i].at.y, 0});
        }
    }
    // These two counts make sure that the frames held both lasting and changing pairs, without
    // which the comparisons would prove little.
    EXPECT_GT(lasting, 100) << "most pairs should outlast a frame";
    EXPECT_GT(changes, 50);
}
