/*
 * Tests how effect objects are pooled and handed out. Template builders create named scene objects
 * under one shared parent, so a test can look through that parent's children and tell by name and
 * active flag which effect was shown. The manager gets its templates and parents first, builds its
 * pools when the world flushes newly created components, and after that serves requests for
 * effects.
 */
#include <algorithm>

#include "core/object_pool_manager.h"
#include "engine/scene.h"
#include "unit/core/core_fixture.h"

namespace {

using namespace Mox::Common;
using core_test::CoreTest;

// Stands in for a real effect and counts how often it was started, so a test can tell an effect
// that was played from one merely switched on.
struct Marker : engine::Component, PooledEffect {
    void Play() override { ++plays; }
    int plays = 0;
};

class ObjectPools : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Start();
    }
    // Each instance is named after its template, so a test can tell them apart.
    TemplateBuilder Template(std::string name) {
        // The name is captured by value because the builder is called after this function has
        // returned. The scene is reached through the fixture, so a builder must not outlive it.
        return [this, name](engine::SceneObject& parent) -> engine::SceneObject& {
            engine::SceneObject& object = scene.Create(name, &parent);
            object.AddComponent<Marker>();
            return object;
        };
    }
    // Declaration order matters here: members are initialised from top to bottom, and the scene
    // needs the world just as the parent needs the scene.
    engine::World world;
    engine::Scene& scene = world.CreateScene("GameScene");
    engine::SceneObject& parent = scene.Create("Pool parent");
};

TEST_F(ObjectPools, HandsOutInTurnAndGrowsBehindABusyObject) {
    ManagedCollectionPool pool(Template("effect"), &parent, 3);
    ASSERT_EQ(pool.Count(), 3);
    const auto& children = parent.Children();
    std::vector<engine::SceneObject*> order;
    for (int i = 0; i < 4; ++i)
        order.push_back(pool.GetAvailable());
    // The pool moves to the next slot before handing it out, so the turn starts at child 1 and
    // wraps: 1, 2, 0, 1.
    EXPECT_EQ(order, (std::vector{children[1], children[2], children[0], children[1]}));

    ManagedCollectionPool single(Template("single"), &parent, 1);
    engine::SceneObject* first = single.GetAvailable();
    // An active object counts as busy. With the one slot taken, the pool must grow to two instead
    // of cutting off a running effect.
    first->SetActive(true);
    engine::SceneObject* second = single.GetAvailable();
    EXPECT_NE(second, first);
    EXPECT_EQ(single.Count(), 2);
    first->SetActive(false);                  // done with its effect
    EXPECT_EQ(single.GetAvailable(), first);  // its turn again, and free
    EXPECT_EQ(single.Count(), 2);
}

TEST_F(ObjectPools, EffectsComeFromTheirPools) {
    // This upgrade decides which explosion the splash request further down shows: the large one
    // appears and the small one stays hidden.
    Utils::playerSave->TowerUpgrades[3].AdvancedTower1 = true;  // large splash explosions
    auto& manager = scene.Create("GameObjectPool").AddComponent<ObjectPoolManager>();
    manager.Template_Splash_Explosion_Small = Template("small splash");
    manager.Template_Splash_Explosion_Large = Template("large splash");
    manager.Template_DigEffect_Dust = Template("dust");
    manager.Template_ED_Blue1 = Template("blue death");
    manager.Template_BurnTile = Template("burn");
    manager.ProjectileTransformParent = manager.DigEffectTransformParent = manager.EnemyDeathTransformParent =
        manager.BurnTransformParent = &parent;
    EXPECT_EQ(manager.GetAvailableBurnTile<Marker>(), nullptr);  // no pools before creation
    // The flush runs the manager's creation step, which builds the pools. Templates and parents
    // therefore have to be assigned before it.
    world.FlushCreated();
    ASSERT_TRUE(manager.Instantiated);

    manager.ShowParticleEffect(ObjectPoolManager::EffectType::Splash_Explosion, 0, 0, 0, false);
    manager.ShowLocalParticleEffect(ObjectPoolManager::EffectType::Dig_Dust, {10, 20, 5}, -0.1f);
    manager.ShowEnemyDeathEffect(Utils::EnemyType::Tough, 3, {1, 2, 3});
    manager.ShowEnemyDeathEffect(Utils::EnemyType::Fast, 5, {1, 2, 3});  // no pool: nothing
    std::vector<std::string> shown;
    for (engine::SceneObject* child : parent.Children()) {
        if (child->ActiveSelf()) shown.push_back(child->Name());
        if (child->Name() == "dust" && child->ActiveSelf()) {
            // The separate depth argument replaces the position's own z, so 5 gives way to -0.1.
            EXPECT_EQ(child->LocalPosition(), glm::vec3(10, 20, -0.1f));
            EXPECT_EQ(child->GetComponent<Marker>()->plays, 1);
        }
    }
    // Children appear in the order in which the pools were built, which is not under test, so the
    // names are sorted before comparing.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"blue death", "dust", "large splash"}));

    std::vector<float> depths;
    for (int i = 0; i < 3; ++i)
        depths.push_back(manager.GetAvailableBurnTile<Marker>()->Object().LocalPosition().z);
    // Each burn tile handed out lies 0.00001 further along z than the one before, from -0.10001 to
    // -0.10003 at the third, so overlapping tiles never share a depth.
    EXPECT_FLOAT_EQ(depths[0], -0.10001f);
    EXPECT_FLOAT_EQ(depths[2], -0.10003f);
}

// The storm and frost destroyers die in their element's burst, with the wreck of a boss under it;
// the elementals of those elements get the burst alone.
TEST_F(ObjectPools, StormAndFrostDestroyersBreakUpUnderTheirElementsBurst) {
    auto& manager = scene.Create("GameObjectPool").AddComponent<ObjectPoolManager>();
    manager.Template_ED_IE = Template("ice burst");
    manager.Template_ED_LE = Template("lightning burst");
    manager.Template_BossWreck_Frost = Template("frost wreck");
    manager.Template_BossWreck_Storm = Template("storm wreck");
    manager.EnemyDeathTransformParent = &parent;
    world.FlushCreated();
    using E = Utils::EnemyType;
    struct Case {
        E type;
        int level;
        std::vector<std::string> shown;
    };
    // For a destroyer the level picks the element: 4 is frost and 3 is storm. The names are listed
    // alphabetically to match the sorted result below.
    const Case cases[] = {
        {E::Destroyer, 4, {"frost wreck", "ice burst"}},
        {E::Destroyer, 3, {"lightning burst", "storm wreck"}},
        {E::IceElemental, 1, {"ice burst"}},
        {E::LightningElemental, 1, {"lightning burst"}},
    };
    for (const Case& c : cases) {
        // Effects stay active after they are shown, so those of the previous case are hidden first
        // or they would be counted in this one.
        for (engine::SceneObject* child : parent.Children())
            child->SetActive(false);
        manager.ShowEnemyDeathEffect(c.type, c.level, {40, 50, 7});
        std::vector<std::string> shown;
        for (engine::SceneObject* child : parent.Children()) {
            if (!child->ActiveSelf()) continue;
            shown.push_back(child->Name());
            // Burst and wreck both land on the death position with its depth of 7 flattened to 0.
            EXPECT_EQ(child->LocalPosition(), glm::vec3(40, 50, 0)) << child->Name();
        }
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.type) << " " << c.level;
    }
}

}  // namespace
