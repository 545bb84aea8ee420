/*
 * Drives the sheep by taps or by writing its fields, steps frames, and checks its place, clip and
 * flags. The tests follow it from a trot to the left, through the fall at the tunnel's edge, to
 * the countdown and the blast that hurts enemies close by. Several start partway by setting the
 * fields a later stage would have.
 */
#include "battle/backdrop/sheep_script.h"
#include "core/game_state.h"
#include "core/utils_state.h"
#include "engine/body.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "unit/battle/scenery_fixture.h"

namespace {

using scenery_test::SceneryTest;
namespace Utils = Mox::Common::Utils;

class SheepTest : public SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        StartLevel(1, 0);
        ASSERT_NE(made.sheep, nullptr);
        sheep = made.sheep->GetComponent<SheepScript>();
        // A fixed seed makes the sheep's random choices the same on each run.
        sheep->random = engine::Random(3);
    }
    float X() const { return made.sheep->LocalPosition().x; }
    void PlaceAt(float x) { made.sheep->SetLocalPosition({x, 0, 0}); }
    const std::string& Clip() const { return sheep->Sheep->ClipName(); }
    SheepScript* sheep = nullptr;
};

TEST_F(SheepTest, ATapTrotsItLeftAndTapsWhileItTrotsAreIgnored) {
    PlaceAt(300);
    sheep->Tap();
    EXPECT_EQ(Clip(), "Sheep_Baa");
    const float end = sheep->endPosition;
    // The trot is 80, 60 or 40 long, taken from 300.
    EXPECT_TRUE(end == 220 || end == 240 || end == 260) << end;
    Frames(3);  // still in its pause before moving
    sheep->Tap();
    EXPECT_EQ(sheep->endPosition, end);
    Frames(30);
    sheep->Tap();
    EXPECT_EQ(sheep->endPosition, end);
    EXPECT_LT(X(), 300);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), end);
    EXPECT_FALSE(sheep->headIsUp);
    sheep->Tap();  // standing again: another trot
    EXPECT_LT(sheep->endPosition, end);
}

TEST_F(SheepTest, ItFallsAtTheTunnelsMouthAndBlowsUpUnderTheEnemiesNearIt) {
    PlaceAt(52);
    sheep->random = engine::Random(0);
    sheep->StartWalking();
    // Written after StartWalking, so nothing that call sets can replace the chosen end and speed.
    sheep->endPosition = 12;  // the shortest trot, 40 to the left
    sheep->walkSpeed = 0.8f;
    Frames(60);
    EXPECT_TRUE(sheep->falling);
    EXPECT_GE(X(), -2000);
    EXPECT_EQ(Clip(), "Sheep_Fall");
    // Either the body is still dropping or the sheep already lies at its resting height.
    EXPECT_TRUE(sheep->physicsBody->Enabled() || made.sheep->LocalPosition().y <= sheep->RestY);
    sheep->Tap();  // a falling sheep ignores taps
    Frames(150);   // 5 s after the fall the countdown starts
    EXPECT_TRUE(sheep->detonating);
    const glm::vec3 lies = made.sheep->Position();
    EXPECT_NEAR(lies.y, scenes::CastleGroundY + sheep->RestY, 1);  // on the entry tile's floor
    EXPECT_NEAR(lies.x, 0, 50) << "in the tunnel";
    // The two enemies bracket the blast's reach: 90 away takes the full 50, 120 away takes
    // nothing. They are placed from where the sheep came to lie.
    auto& near = Enemy({lies.x + 90, lies.y});
    auto& far = Enemy({lies.x + 120, lies.y});
    // The handle turns false once the sheep is destroyed, so the check never touches the dead
    // object.
    engine::Handle<engine::SceneObject> alive(*made.sheep);
    Frames(90);  // the rest of the 2.8 s countdown
    EXPECT_EQ(near.damage, 50);
    EXPECT_EQ(far.damage, 0);
    EXPECT_FALSE(alive);
}

TEST_F(SheepTest, TappedCloseToTheEdgeItFallsAtOnce) {
    PlaceAt(50);
    sheep->Tap();
    // No frame has run since the tap, so the fall must begin inside Tap itself.
    EXPECT_TRUE(sheep->falling);
    EXPECT_TRUE(sheep->physicsBody->Enabled());
}

TEST_F(SheepTest, TheCountdownFlashesFasterAndFasterForTwoPointEightSeconds) {
    sheep->detonating = true;
    sheep->detonateTime = 0.7f;
    int flashes = 0;
    bool lit = false;
    int frames = 0;
    engine::Handle<engine::SceneObject> alive(*made.sheep);
    // The limit of 200 frames makes a sheep that never blows up fail the test instead of hanging
    // it.
    while (alive && frames < 200) {
        Frames(1);
        ++frames;
        if (!alive) break;
        const bool now = sheep->SheepSprite->Color.b < 0.5f;
        // Only the change from unlit to lit counts, so a flash lasting several frames is counted
        // once.
        if (now && !lit) ++flashes;
        lit = now;
    }
    // 2.8 s is 84 frames; the tolerance lets through 82 to 86.
    EXPECT_NEAR(frames / 30.0, 2.8, 0.07);
    EXPECT_EQ(flashes, 7);
}

TEST_F(SheepTest, ASheepInItsCartOnlyBleatsAndGoesBackToIdling) {
    sheep->allowMovement = false;
    PlaceAt(40);
    for (int i = 0; i < 3; ++i) {
        sheep->Tap();
        EXPECT_EQ(Clip(), "Sheep_CartBaa");
        EXPECT_TRUE(sheep->headIsUp);
        Frames(30);  // the bleat plays out
        EXPECT_EQ(Clip(), "Sheep_IdleUp");
    }
    EXPECT_FALSE(sheep->falling);
    EXPECT_FLOAT_EQ(X(), 40);
}

}  // namespace
