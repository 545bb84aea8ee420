/*
 * Checks the scenery behind the menu: the castle that is rebuilt for each design, and the backdrop
 * of sky, hills, clouds and weather that changes with the level page. Tests build either piece
 * under an otherwise empty root, run a first frame, then call SetupCastle or ChangeWeather and
 * look at sprites, colours and running effects. The castle in use is kept in Utils, outside the
 * fixture; a change there reaches the following castle and the backdrop without a call from the
 * test. Time moves in frames of a thirtieth of a second.
 */
#include <cstdlib>
#include <string>

#include "core/utils_castle.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "menus/backdrop/distant_castle_place.h"
#include "menus/backdrop/menu_castle.h"
#include "menus/backdrop/weather_script.h"
#include "scenes/scenery_builders.h"
#include "shell/widgets/background_stars.h"
#include "unit/core/core_fixture.h"

namespace {

namespace Utils = Mox::Common::Utils;

class MenuBackdropTest : public core_test::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Start();
        engine::Time::Reset();
        LoadClipsAndEffects();
        // Tests here select castles 2 and 3, so the flags of all three are set first. Starting
        // from castle 0 keeps an earlier test's choice out of the next one.
        Utils::HasCastle1 = Utils::HasCastle2 = Utils::HasCastle3 = true;
        Utils::SetSelectedCastle(0);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Frame(1.0 / 30);
    }
    // Counts the towers on show with their parents taken into account; each true adds one to the
    // sum.
    int TowersShown(const MenuCastle& castle) const {
        int shown = 0;
        for (auto* tower : castle.Towers)
            shown += tower->Object().ActiveInHierarchy();
        return shown;
    }
    // Both are needed: the object switched on and the effect itself still alive.
    static bool Playing(const engine::ParticleSystem* effect) {
        return effect->Object().ActiveSelf() && effect->IsAlive();
    }
    engine::World world;
    engine::Scene& scene = world.CreateScene("MenuScene");
    engine::SceneObject& root = scene.Create("Menu");
};

TEST_F(MenuBackdropTest, TheMenuCastleRebuildsItselfForEachDesign) {
    MenuCastle& castle = scenes::BuildMenuCastle(root, false);
    Frames(1);
    castle.SetupCastle(0, false);
    EXPECT_EQ(TowersShown(castle), 10);
    EXPECT_FALSE(Playing(castle.Castle0_PS));  // no effect without animation
    // Design 1 uses 8 towers, so the one at index 8 must be switched off, and all ten must return
    // when design 0 is set again.
    castle.SetupCastle(1, true);
    EXPECT_EQ(TowersShown(castle), 8);
    EXPECT_FALSE(castle.Towers[8]->Object().ActiveSelf());
    EXPECT_EQ(castle.Towers[4]->Object().Parent(), castle.TowerLayers[2]);
    EXPECT_EQ(castle.TowerLayers[2]->LocalPosition().y, 263);
    EXPECT_EQ(castle.Flags[4]->ClipName(), "Castle_02_Flag_B");
    EXPECT_TRUE(Playing(castle.Castle1_PS));
    castle.SetupCastle(0, false);
    EXPECT_EQ(TowersShown(castle), 10);
    EXPECT_EQ(castle.Towers[9]->SpriteName(), "Castle_01_Tower-10");
    castle.SetupCastle(3, true);  // the ice palace shares the fortress's effect
    EXPECT_TRUE(Playing(castle.Castle2_PS));
    EXPECT_EQ(castle.Towers[6]->SpriteName(), "Castle_04_Tower-07");
    castle.SetupCastle(7, false);  // unknown: the royal keep
    EXPECT_EQ(castle.CastleGate->SpriteName(), "Castle_01_Gate-01-Closed");
}

TEST_F(MenuBackdropTest, OnlyAFollowingCastleAnswersANewSelection) {
    MenuCastle& following = scenes::BuildMenuCastle(root, true);
    MenuCastle& fixed = scenes::BuildMenuCastle(root, false);
    Frames(1);
    // Both castles hang under one root while the selection changes; the fixed one keeps its ten
    // towers because it goes by SetupCastle alone.
    fixed.SetupCastle(0, false);
    EXPECT_EQ(TowersShown(following), 10);
    Utils::SetSelectedCastle(2);
    EXPECT_EQ(TowersShown(following), 7);
    EXPECT_TRUE(Playing(following.Castle2_PS));
    EXPECT_EQ(TowersShown(fixed), 10);
}

TEST_F(MenuBackdropTest, TurningToTheNightPageCrossFadesAndBringsOutTheStars) {
    WeatherScript& weather = scenes::BuildMenuBackdrop(root);
    Frames(1);
    weather.ChangeWeather(false, 1);
    EXPECT_FALSE(weather.Sky2->Object().ActiveSelf());
    EXPECT_TRUE(Playing(weather.Weather_Sunray) && Playing(weather.Weather_SummerLeaves));
    Frames(20);  // the stars were shown from the start and now fade out
    EXPECT_FALSE(weather.backgroundStars->visible);

    weather.ChangeWeather(true, 5);
    EXPECT_EQ(weather.Sky1->SpriteName(), "Background_Sky-05");
    EXPECT_EQ(weather.Sky2->SpriteName(), "Background_Sky-01");  // the old look, fading out on top
    EXPECT_TRUE(weather.Sky2->Object().ActiveSelf());
    EXPECT_EQ(weather.SpriteList1[1]->SpriteName(), "Background_Mountains-05");
    EXPECT_EQ(weather.SpriteList2[1]->SpriteName(), "Background_Mountains-01");
    EXPECT_TRUE(Playing(weather.Weather_Moonray));
    EXPECT_TRUE(weather.backgroundStars->visible);
    Frames(9);
    // The old sky loses 1.75 of its alpha a second: 9 frames are 0.3 seconds, leaving 1 - 0.525 =
    // 0.475. It reaches zero after about 0.57 seconds, which is why 18 frames are enough for the
    // fade to be over.
    EXPECT_NEAR(weather.Sky2->Color.a, 1 - 1.75f * 0.3f, 0.02f);
    EXPECT_LT(weather.Grass1->LocalPosition().y, -615);  // dipped, rising back
    Frames(9);                                           // 0.6 s: the fade is over
    EXPECT_FALSE(weather.Sky2->Object().ActiveSelf());
    EXPECT_FALSE(weather.animate);
    EXPECT_EQ(weather.Grass1->LocalPosition().y, -615);
    EXPECT_NEAR(weather.CastleSprite->Color.r, 0.471f, 1e-3);
    EXPECT_NEAR(weather.CloudSprites[0]->Color.b, 0.302f, 1e-3);

    weather.ChangeWeather(true, 3);
    EXPECT_FALSE(weather.backgroundStars->visible);
    weather.ChangeWeather(true, 3);  // the same page again during its fade: the fade runs on
    EXPECT_TRUE(weather.animate);
    Frames(20);
    weather.ChangeWeather(true, 3);  // and once settled, it lands at once
    EXPECT_FALSE(weather.Sky2->Object().ActiveSelf());
    EXPECT_NEAR(weather.CastleSprite->Color.b, 1, 1e-3);
}

TEST_F(MenuBackdropTest, TheDistantCastleAndTheCloudsFollowThePlayer) {
    WeatherScript& weather = scenes::BuildMenuBackdrop(root);
    Frames(1);
    Utils::SetSelectedCastle(3);
    EXPECT_EQ(weather.CastleSprite->SpriteName(), "Menu_Castle-3");
    // One unit short of the wrap: 6 frames are 0.2 seconds, so the group moves from 799 to 800 and
    // starts again at -800.
    weather.CloudGroup1->SetLocalPosition({799, 560, 997.5f});
    Frames(6);  // 5 units a second
    EXPECT_NEAR(weather.CloudGroup1->LocalPosition().x, -800, 0.01f);
}

}  // namespace
