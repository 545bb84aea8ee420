// An enemy's card, in the encyclopedia and when a new enemy is met: the longest speed word of
// every language fits beside its name on one line, at a size that can still be read. A tower's
// card: its table of figures keeps its rows apart and stays inside the card's open height.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <glm/common.hpp>

#include "engine/camera.h"
#include "engine/fonts.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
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

// A help card built as the game builds it, in a scene of its own with a camera.
struct CardBench {
    engine::World world;
    engine::Scene& scene = world.CreateScene("s");
    engine::Camera& camera = scene.Create("camera").AddComponent<engine::Camera>();
    Mox::HelpCardScript& card = scenes::BuildHelpCard(scene.Create("Cards"));
};

TEST(Cards, EverySpeedWordFitsTheEnemyCardOnOneLineBesideItsName) {
    const test::GameText text(ContentFolder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    engine::Screen::Set(600, 960);
    {
        CardBench bench;
        Mox::HelpCardEnemyDetails& enemy = bench.card.Template_EnemyDetails(*bench.card.ExpandedArea);
        bench.world.FlushCreated();
        auto& speed = *enemy.Speed;
        auto& name = *speed.Object().Parent()->Find("SpeedName")->GetComponent<engine::TextLabel>();
        auto& goldName = *speed.Object().Parent()->Find("GoldName")->GetComponent<engine::TextLabel>();
        constexpr float MinGap = 18;
        for (const std::string_view code : test::Catalogues) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            name.SetTerm("Card/Speed");
            goldName.SetTerm("Card/Gold");
            for (int i = 1; i <= 6; ++i) {
                const std::string term = "Tower/FireRate_Speed" + std::to_string(i);
                speed.SetTerm(term);
                const auto& fit = speed.LastFit();
                const std::string who = std::string(code) + " " + term + " (" + speed.Text() + ")";
                EXPECT_FALSE(fit.overflows) << who;
                EXPECT_GE(fit.fontSize, 150) << who << " shrinks too far to read";
                const Span value = TextSpan(speed), caption = TextSpan(name);
                EXPECT_LE(value.top - value.bottom, 30) << who << " breaks onto a second line";
                // A letter's height apart at the least: closer, name and speed read as one phrase.
                EXPECT_GE(value.left - caption.right, MinGap) << who << " crowds its name";
                EXPECT_GE(TextSpan(goldName).left - value.right, MinGap)
                    << who << " crowds the gold beside it";
            }
            // The numbers keep the same distance from their names, the largest a card shows too.
            const std::pair<const char*, engine::TextLabel*> figures[] = {
                {"Strength", enemy.Strength}, {"Health", enemy.Health}, {"Gold", enemy.Gold}};
            for (auto [pair, value] : figures) {
                engine::SceneObject& table = *speed.Object().Parent();
                auto& caption = *table.Find(std::string(pair) + "Name")->GetComponent<engine::TextLabel>();
                caption.SetTerm(std::string("Card/") + pair);
                engine::TextLabel& figure = *value;
                figure.SetText("50000");
                const std::string who = std::string(code) + " " + pair;
                EXPECT_FALSE(figure.LastFit().overflows) << who;
                EXPECT_GE(TextSpan(figure).left - TextSpan(caption).right, MinGap)
                    << who << " crowds its name";
            }
        }
    }
}

TEST(Cards, TheTowerTableKeepsItsRowsApartInsideTheOpenCard) {
    const test::GameText text(ContentFolder());
    ASSERT_TRUE(text.Ready()) << text.Error();
    engine::Screen::Set(600, 960);
    constexpr float OpenHeight = 310, ClosedHeight = 130;
    {
        CardBench bench;
        Mox::HelpCardTowerDetails& tower = bench.card.Template_TowerDetails(*bench.card.ExpandedArea);
        bench.world.FlushCreated();
        engine::SceneObject& table = *tower.Damage[0]->Object().Parent();
        for (const char* code : {"en-us", "de-de", "ru-ru", "tr-tr", "zh-cn"}) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            // The table's lines from the top: the level headings, then a line per figure.
            std::vector<Span> lines;
            for (engine::SceneObject* child : table.Children()) {
                auto* label = child->GetComponent<engine::TextLabel>();
                const bool firstHeading = child->Name() == "Level" && lines.empty();
                if (label && (firstHeading || child->Name() == "RowName")) lines.push_back(TextSpan(*label));
            }
            ASSERT_EQ(lines.size(), 5u) << code;
            for (std::size_t i = 1; i < lines.size(); ++i)
                EXPECT_GE(lines[i - 1].bottom, lines[i].top)
                    << code << ": line " << i << " runs into the one above";
            // The lines stand in the table's own units, the table in the open part below the card's top.
            const float halfTable = table.GetComponent<engine::SpriteRenderer>()->Size.y / 2;
            EXPECT_LE(lines.front().top, halfTable) << code << ": the headings leave the table";
            EXPECT_GE(lines.back().bottom, -halfTable) << code << ": the last line leaves the table";
            EXPECT_GE(table.LocalPosition().y - halfTable - ClosedHeight, -OpenHeight)
                << code << ": the table leaves the open card";
        }
    }
}

}  // namespace
