// An enemy's card, in the encyclopedia and when a new enemy is met: the longest speed word of
// every language fits beside its name on one line, at a size that can still be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <glm/common.hpp>

#include "engine/camera.h"
#include "engine/fonts.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/text_label.h"
#include "scenes/shared_screens.h"
#include "shell/screens/help_card_details.h"
#include "shell/screens/help_card_script.h"
#include "unit/game_text.h"

namespace {

std::string ContentFolder() {
    const std::string root = test::GameText::Folder();
    return root.empty() ? "content" : root;
}

struct Span {
    float left, right, bottom, top;
};

Span TextSpan(engine::TextLabel& label) {
    glm::vec2 lo, hi;
    label.Bounds(lo, hi);
    const glm::vec3 at = label.Object().LocalPosition();
    return {at.x + lo.x, at.x + hi.x, at.y + lo.y, at.y + hi.y};
}

TEST(Cards, EverySpeedWordFitsTheEnemyCardOnOneLineBesideItsName) {
    const test::GameText text(ContentFolder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    engine::Screen::Set(600, 960);
    {
        engine::World world;
        engine::Scene& scene = world.CreateScene("s");
        scene.Create("camera").AddComponent<engine::Camera>();
        engine::SceneObject& holder = scene.Create("Cards");
        Mox::HelpCardScript& card = scenes::BuildHelpCard(holder);
        Mox::HelpCardEnemyDetails& enemy = card.Template_EnemyDetails(*card.ExpandedArea);
        world.FlushCreated();
        auto& speed = *enemy.Speed;
        auto& name = *speed.Object().Parent()->Find("SpeedName")->GetComponent<engine::TextLabel>();
        for (const char* code :
             {"en-us", "fr-fr", "de-de", "es-es", "pt-br", "it-it", "tr-tr", "ru-ru", "zh-cn", "zh-tw"}) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            name.SetTerm("Card/Speed");
            for (int i = 1; i <= 6; ++i) {
                const std::string term = "Tower/FireRate_Speed" + std::to_string(i);
                speed.SetTerm(term);
                const auto& fit = speed.LastFit();
                const std::string who = std::string(code) + " " + term + " (" + speed.Text() + ")";
                EXPECT_FALSE(fit.overflows) << who;
                EXPECT_GE(fit.fontSize, 150) << who << " shrinks too far to read";
                const Span value = TextSpan(speed), caption = TextSpan(name);
                EXPECT_LE(value.top - value.bottom, 30) << who << " breaks onto a second line";
                EXPECT_GE(value.left, caption.right) << who << " runs into its name";
            }
        }
    }
}

}  // namespace
