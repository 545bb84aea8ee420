// Enemies of every kind walking a winding tunnel, drawn to pictures for a person to look at: the
// EnemySketch cases, which the test run leaves out. To look, name a folder to write into in
// VELLMOOR_PICTURES, the built content in VELLMOOR_CONTENT, and run
//   build/tests/unit_tests --gtest_filter='EnemySketch.*'
// The EnemyPicture cases check what they draw and run with the other tests.

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/camera.h"
#include "engine/drawable.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "platform/sdl_display.h"
#include "platform/ttf_fonts.h"
#include "scenes/battle_end_builders.h"
#include "scenes/builders.h"
#include "shell/widgets/text_effect_script.h"
#include "unit/battle/enemy_fixture.h"
#include "unit/battle/picture_display.h"

namespace battle_test {
namespace {

class EnemyPicture : public EnemyFixture {
  protected:
    /// The tunnel sprite of a path tile, named by the sides it opens to.
    std::string TunnelSprite(std::size_t i) {
        const auto& path = State().Path;
        const auto opens = [&](int dx, int dy) {
            const auto at = [&](std::size_t j) {
                return j < path.size() && path[j]->X == path[i]->X + dx && path[j]->Y == path[i]->Y + dy;
            };
            // The entry tile opens up into the castle.
            return (i > 0 && at(i - 1)) || at(i + 1) || (i == 0 && dy == -1);
        };
        std::string sides;
        for (auto [dx, dy, side] : {std::tuple{0, -1, "N"}, {0, 1, "S"}, {1, 0, "E"}, {-1, 0, "W"}})
            if (opens(dx, dy)) sides += side;
        return "Dirt_Tunnel-" + sides + (path[i]->Y % 2 == 0 ? "-L" : "-D");
    }
    /// Opens an offscreen display and loads the built content; false when pictures are not asked for.
    bool OpenDisplay(int width = 600, int height = 960) {
        const char* content = std::getenv("VELLMOOR_CONTENT");
        folder = std::getenv("VELLMOOR_PICTURES");
        if (folder == nullptr || content == nullptr) return false;
        const std::string why = picture.Open("enemies", width, height);
        EXPECT_TRUE(why.empty()) << why;
        if (!why.empty()) return false;
        engine::EffectLibrary::Instance().Load(std::string(content) + "/effects");
        scenes::MakeCamera(scene);
        return true;
    }
    void TearDown() override {
        // The sprites forget the display before the fixture's scene goes.
        engine::SpriteLibrary::Instance().SetRenderer(nullptr);
        EnemyFixture::TearDown();
    }

    /// Lays the ground and the tunnel along the dug path.
    void DrawGround(int rows) {
        ground.SetLocalPosition({0, 200, 1});
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column < 5; ++column) {
                auto& dirt = scene.Create("Dirt", &ground);
                dirt.SetLocalPosition({100.0f * column - 200, 242 - 100.0f * row, 0.5f});
                dirt.AddComponent<engine::SpriteRenderer>(row % 2 == 0 ? "Dirt_Dirt-L" : "Dirt_Dirt-D");
            }
        for (std::size_t i = 0; i < State().Path.size(); ++i) {
            auto& tunnel = scene.Create("Tunnel", &ground);
            tunnel.SetLocalPosition(State().Path[i]->Position() + glm::vec3(0, 0, 0.4f));
            tunnel.AddComponent<engine::SpriteRenderer>(TunnelSprite(i));
        }
    }

    /// A wave of the small fry three abreast, up a long straight and round a bend, every third
    /// one wounded: the crowd whose health bars must still be told apart.
    void MarchACrowd() {
        Dig({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}});
        DrawGround(8);
        const E kinds[] = {E::Weak, E::Normal, E::Fast, E::Tough};
        const float lanes[] = {0, 14, -14};
        for (int i = 0; i < 36; ++i) {
            EnemyScript& enemy = Spawn(kinds[i % 4], 1 + i % 3, lanes[i % 3] + static_cast<float>(i % 5 - 2));
            enemy.Data->Speed = 60;
            if (i % 3 != 1) enemy.Hit(Shot(enemy.Data->MaxHealth * (0.15 + 0.2 * (i % 4)), P::Fire));
            Run(0.3);
        }
        Run(0.5);
    }

    /// The small fry in single file on one lane along a level leg, each a little behind the one
    /// before and every other one wounded: side by side their bars must not read as one.
    void MarchAFile() {
        Dig({{2, 0}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 3}, {0, 4}});
        DrawGround(4);
        const E kinds[] = {E::Normal, E::Normal, E::Normal, E::Weak};
        for (int i = 0; i < 16; ++i) {
            EnemyScript& enemy = Spawn(kinds[i % 4], 1, 0);
            file.push_back(&enemy);
            enemy.Data->Speed = 60;
            enemy.Hit(Shot(enemy.Data->MaxHealth * (0.1 + 0.15 * (i % 4)), P::Fire));
            Run(0.3);
        }
        Run(1.2);
    }

    /// The final boss out on the tunnel with the crystal of the ice bolts it released rising over
    /// it, as the level shows them: one amount just come, one half way up, one fading.
    void CrystalOverTheBoss(const std::string& name) {
        DigStraight(8);
        DrawGround(8);
        // The amounts in the game's own fonts, drawn by this display.
        std::string error;
        auto fonts = platform::TtfFonts::Open(std::string(std::getenv("VELLMOOR_CONTENT")) + "/fonts", error);
        ASSERT_NE(fonts, nullptr) << error;
        fonts->SetRenderer(&picture.Display());
        engine::Fonts* before = engine::Fonts::Instance();
        engine::Fonts::SetInstance(fonts.get());
        EnemyScript& boss = Spawn(E::FinalBoss, 1, 0);
        boss.Data->Speed = 100;
        Run(3);
        boss.Data->Speed = 0;
        auto& labels = scene.Create("TextEffectParent", &ground);
        labels.SetLocalPosition({0, 0, -8});
        const glm::vec3 at = boss.Position() - glm::vec3(ground.LocalPosition().x, 0, 0);
        const glm::vec3 offsets[] = {{-30, -10, 0}, {25, 20, 0}, {-5, -40, 0}};
        for (const glm::vec3& offset : offsets) {
            auto* label = scenes::BuildTextEffect(labels).GetComponent<Mox::TextEffectScript>();
            world.FlushCreated();
            label->Show(Mox::TextEffectScript::EffectType::Crystal, 10, labels, at + offset);
            Run(0.9);
        }
        Snap(name);
        engine::Fonts::SetInstance(before);
        fonts.reset();
        TTF_Quit();
    }

    engine::Image Capture() {
        engine::Image image;
        EXPECT_TRUE(picture.Capture(image));
        return image;
    }
    void Snap(const std::string& name) {
        EXPECT_TRUE(engine::WritePng(Capture(), std::string(folder) + "/" + name));
    }

    const char* folder = nullptr;
    battle_pictures::PictureDisplay picture;
    std::vector<EnemyScript*> file;
};

/// The pictures drawn only for looking at.
class EnemySketch : public EnemyPicture {};

TEST_F(EnemySketch, EveryKindWalkingTheTunnel) {
    if (!OpenDisplay()) GTEST_SKIP() << "VELLMOOR_PICTURES is not set";
    Dig({{2, 0},
         {2, 1},
         {1, 1},
         {0, 1},
         {0, 2},
         {0, 3},
         {1, 3},
         {2, 3},
         {3, 3},
         {4, 3},
         {4, 4},
         {4, 5},
         {3, 5},
         {2, 5},
         {2, 6},
         {2, 7},
         {2, 8}});
    DrawGround(8);

    struct Kind {
        E type;
        int level;
    };
    const Kind kinds[] = {{E::Weak, 1},
                          {E::Fast, 4},
                          {E::Normal, 3},
                          {E::Tough, 2},
                          {E::Ogre, 1},
                          {E::Splitter, 3},
                          {E::Armored, 3},
                          {E::Ghost, 2},
                          {E::Taunt, 1},
                          {E::Spawner, 2},
                          {E::IceElemental, 1},
                          {E::FireElemental, 1},
                          {E::LightningElemental, 1},
                          {E::EarthElemental, 1},
                          {E::IceBolt, 2},
                          {E::Destroyer, 1},
                          {E::FinalBoss, 1}};
    std::vector<EnemyScript*> enemies;
    for (const Kind& kind : kinds) {
        EnemyScript& enemy = Spawn(kind.type, kind.level, 0);
        enemy.Data->Speed = 40;  // all at one pace, so that they string out along the tunnel
        enemies.push_back(&enemy);
        Run(1.0);
    }
    // A few of them carrying effects and wounds.
    ProjectileData burn = Shot(40, P::Fire);
    burn.IgniteDuration = 30;
    enemies[2]->Hit(burn);
    ProjectileData slow = Shot(100, P::FrostBolt);
    slow.SetSlowDown(0.3, 30);
    enemies[3]->Hit(slow);
    enemies[6]->Stun(30);
    ProjectileData acid = Shot(300, P::Earth);
    acid.AcidDuration = 30;
    enemies[10]->Hit(acid);
    enemies[15]->Hit(Shot(5000, P::Fire));
    Run(0.3);

    Snap("enemies.png");
}

TEST_F(EnemySketch, TheBossesAtWork) {
    if (!OpenDisplay()) GTEST_SKIP() << "VELLMOOR_PICTURES is not set";
    Dig({{2, 0}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {3, 4}, {2, 4}, {1, 4}, {1, 5}, {1, 6}, {1, 7}});
    DrawGround(8);
    // A Destroyer shedding its armour, a final boss without its helmet, and the ice bolts it
    // threw hurrying up the tunnel with the small fry.
    EnemyScript& destroyer = Spawn(E::Destroyer, 2, 0);
    Run(2);
    EnemyScript& boss = Spawn(E::FinalBoss, 1, 0);
    boss.Data->Speed = 0;
    for (int i = 0; i < 3; ++i) {
        Spawn(i == 1 ? E::IceBolt : E::Fast, i == 1 ? 1 : 2, i == 1 ? -14.0f : 14.0f).Data->Speed = 150;
        Run(0.4);
    }
    EnemyScript& bolt = Spawn(E::IceBolt, 2, 0);
    bolt.Data->Speed = 150;
    bolt.SpeedUp(10);
    Run(0.4);
    boss.Hit(Shot(boss.Data->MaxHealth * 0.4, P::Fire));
    boss.Hit(Shot(boss.Data->MaxHealth * 0.3, P::Fire));
    destroyer.Hit(Shot(destroyer.Data->MaxHealth * 0.4, P::Fire));
    Run(0.4);
    Snap("bosses.png");
}

TEST_F(EnemySketch, CrystalRisingOverTheFinalBoss) {
    if (!OpenDisplay()) GTEST_SKIP() << "VELLMOOR_PICTURES is not set";
    CrystalOverTheBoss("boss_crystal.png");
}

TEST_F(EnemySketch, CrystalRisingOverTheFinalBossOnATallSharpScreen) {
    if (!OpenDisplay(1080, 2400)) GTEST_SKIP() << "VELLMOOR_PICTURES is not set";
    CrystalOverTheBoss("boss_crystal_1080x2400.png");
}

TEST_F(EnemySketch, ACrowdAbreastAtThePhonesSize) {
    if (!OpenDisplay()) GTEST_SKIP() << "VELLMOOR_PICTURES is not set";
    MarchACrowd();
    Snap("crowd.png");
}

TEST_F(EnemySketch, AFileAlongALevelLeg) {
    if (!OpenDisplay()) GTEST_SKIP() << "VELLMOOR_PICTURES is not set";
    MarchAFile();
    Snap("file.png");
}

// In single file along a row the bars of neighbours overlap end to end; each must still show
// where it ends, by a pale edge between it and the next, instead of the two reading as one bar.
// This one draws whenever the built content is there, pictures asked for or not.
TEST_F(EnemyPicture, BarsInSingleFileAlongARowShowWhereEachEnds) {
    const std::string why = picture.Open("enemies");
    ASSERT_FALSE(picture.ContentFailed()) << why;
    if (!why.empty()) GTEST_SKIP() << why;
    const engine::Camera& camera = scenes::MakeCamera(scene);
    MarchAFile();
    const engine::Image image = Capture();
    ASSERT_EQ(image.width, 600);
    const auto pale = [&](int x, int y) {
        const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return p[0] >= 200 && p[1] >= 190 && p[2] >= 160;
    };
    // The bars on the level leg, left to right.
    std::vector<glm::vec2> bars;
    for (const EnemyScript* enemy : file) {
        const float facing = enemy->Data->CurrentAngle * std::numbers::pi_v<float> / 180;
        if (!enemy->HealthBarBackground->Object().ActiveInHierarchy() || std::fabs(std::sin(facing)) < 0.99f)
            continue;
        bars.push_back(camera.WorldToScreen(glm::vec2(enemy->HealthBarBackground->Object().Position())));
    }
    std::sort(bars.begin(), bars.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    int touching = 0;
    for (std::size_t i = 0; i + 1 < bars.size(); ++i) {
        const glm::vec2 a = bars[i], b = bars[i + 1];
        // Neighbours in line whose bars (29 across with their edges) meet or overlap.
        if (std::fabs(a.y - b.y) > 1 || b.x - a.x > 29) continue;
        ++touching;
        bool seam = false;
        for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x) && !seam; ++x)
            seam = pale(x, static_cast<int>(std::lround(a.y)));
        EXPECT_TRUE(seam) << "the bars at x " << a.x << " and " << b.x << " run together";
    }
    EXPECT_GE(touching, 4) << "the file is too thin to show anything";
}

TEST_F(EnemySketch, ACrowdAbreastOnATallSharpScreen) {
    if (!OpenDisplay(1080, 2400)) GTEST_SKIP() << "VELLMOOR_PICTURES is not set";
    MarchACrowd();
    Snap("crowd_1080x2400.png");
}

}  // namespace
}  // namespace battle_test
