/*
 * Checks that a FontGroup styles the label on its object during the first frame and again when the
 * language changes.
 */
#include "core/font_group.h"
#include "core/utils_analytics.h"
#include "core/utils_languages.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/text_label.h"
#include "unit/core/core_fixture.h"

namespace {

using namespace Mox::Common;
using core_test::CoreTest;

TEST_F(CoreTest, FontGroupsFollowTheLanguage) {
    std::string language = "German";
    Utils::SetLanguageService({[&] { return language; }, nullptr});
    engine::World world;
    engine::Scene& scene = world.CreateScene("MenuScene");
    engine::SceneObject& object = scene.Create("Play");
    auto& label = object.AddComponent<engine::TextLabel>();
    object.AddComponent<Mox::FontGroup>().Class = Mox::FontGroup::FontClass::PlayButton;
    world.Frame(1.0 / 30);
    EXPECT_EQ(label.FontSize, 300);
    EXPECT_EQ(label.Color, glm::vec4(1, 1, 1, 1));

    // Changing the string alone notifies nobody; the restyling follows from the Changed signal.
    language = std::string(Utils::LANG_ENGLISH);
    engine::Localization::Changed.emit();
    EXPECT_EQ(label.FontSize, 600);
    EXPECT_EQ(label.Color, glm::vec4(0.2f, 0.2f, 0.2f, 1));
    // The service's lambda refers to a local string, so it must not stay installed after this
    // test.
    Utils::SetLanguageService({});
}

}  // namespace
