#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "battle/towers/tower_card_script.h"
#include "core/player_save.h"
#include "engine/camera.h"
#include "engine/fonts.h"
#include "engine/localization.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "unit/battle/tower_fixture.h"
#include "unit/game_text.h"

namespace {

using namespace tower_test;
using Mox::TowerCardScript;

class TowerCard : public TowerTest {
  protected:
    void SetUp() override {
        TowerTest::SetUp();
        card = scenes::BuildTowerCard(battle).GetComponent<TowerCardScript>();
        world.FlushCreated();
    }
    TowerCardScript* card = nullptr;
};

// Opens in turn, in the language loaded, every card the build ring shows: each tower kind at the
// level given, each support and each trap, and with sales the three sale cards; check(who) after
// each, told which card it is.
template <typename Check>
void ShowEveryCard(TowerCardScript& card, std::string_view code, int towerLevel, bool sales, Check&& check) {
    const std::string language(code);
    for (int kind = 1; kind <= 12; ++kind) {
        card.ShowTower(static_cast<TowerType>(kind), towerLevel, 0, 0, false);
        check(language + " tower " + std::to_string(kind));
    }
    for (auto support : {Utils::SupportType::Damage, Utils::SupportType::Range, Utils::SupportType::XP,
                         Utils::SupportType::Gold}) {
        card.ShowTowerSupport(support);
        check(language + " support");
    }
    for (auto trap :
         {Utils::MineType::Damage, Utils::MineType::Freeze, Utils::MineType::Acid, Utils::MineType::Sticky}) {
        card.ShowMine(trap);
        check(language + " trap");
    }
    if (!sales) return;
    card.ShowSellTower(12345);
    check(language + " tower sale");
    card.ShowSellSupport(1234);
    check(language + " support sale");
    card.ShowSellTrap(1234);
    check(language + " trap sale");
}

TEST_F(TowerCard, DamageIncludesTheBonusesRoundedHalfToEven) {
    struct Case {
        TowerType type;
        int level;
        double bonus, stacking;
        bool orb;
        const char* damage;
        glm::vec4 colour;
    };
    const Case cases[] = {
        {TowerType::Fire, 1, 0, 0, false, "4-5", TowerCardScript::textColor_Normal},
        {TowerType::Fire, 1, 0.3, 0, false, "5-6", TowerCardScript::textColor_DamageBonus},  // 6.5 to 6
        {TowerType::Fire, 1, 0, 0.5, false, "6-8", TowerCardScript::textColor_Normal},
        // The card multiplies the orb into the bonus, a little above what the shots deal.
        {TowerType::Earth, 2, 0.3, 0, true, "21-39", TowerCardScript::textColor_PowerOrbBonus},
    };
    for (const Case& c : cases) {
        card->ShowTower(c.type, c.level, c.bonus, c.stacking, c.orb);
        EXPECT_EQ(card->DamageLabel->Text(), c.damage);
        EXPECT_EQ(card->DamageLabel->Color, c.colour);
    }
    EXPECT_NEAR(card->BaseLowDamage(), 14 * 1.15 * 1.3, 1e-5);
    EXPECT_EQ(card->DescriptionLabel->Term(), "Tower/Earth_Desc_BuildMenu");
    EXPECT_EQ(card->TitleLabel->Color, TowerCardScript::GetColor(TowerType::Earth));
}

TEST_F(TowerCard, FireRateClassFollowsTheCooldownAndTheOrb) {
    card->ShowTower(TowerType::FrostBolt, 1, 0, 0, false);
    EXPECT_EQ(card->FireRateLabel->Term(), "Tower/FireRate_Speed3");
    card->ShowTower(TowerType::FrostBolt, 1, 0, 0, true);  // 1.245 / 1.3 = 0.96 s
    EXPECT_EQ(card->FireRateLabel->Term(), "Tower/FireRate_Speed4");
    EXPECT_EQ(card->FireRateLabel->Color, TowerCardScript::textColor_PowerOrbBonus);
    for (auto [cooldown, term] : {std::pair{3.0f, "Tower/FireRate_Speed1"},
                                  {1.5f, "Tower/FireRate_Speed2"},
                                  {0.27f, "Tower/FireRate_Speed5"},
                                  {0.26f, "Tower/FireRate_Speed6"}}) {
        card->SetFireRateLocaliseKey(cooldown);
        EXPECT_EQ(card->FireRateLabel->Term(), term);
    }
}

TEST_F(TowerCard, OtherCardsForgetTheTowerAndHideItsStats) {
    TowerScript& tower = Tower(TowerType::Lightning);
    tower.Upgrade(TowerType::Lightning, 2);
    card->ShowTower(tower);
    EXPECT_EQ(card->CurrentTowerTypeLevel, 2);
    EXPECT_TRUE(card->TowerStats->ActiveSelf());
    EXPECT_EQ(card->DamageLabel->Text(), "7-10");

    card->ShowTowerSupport(Utils::SupportType::Range);
    EXPECT_EQ(card->CurrentTowerType, TowerType::None);
    EXPECT_EQ(card->CurrentTowerTypeLevel, -1);
    EXPECT_EQ(card->CurrentSupportType, Utils::SupportType::Range);
    EXPECT_FALSE(card->TowerStats->ActiveSelf());
    EXPECT_EQ(card->TitleLabel->Term(), "Support/Range_Name");
    EXPECT_EQ(card->DescriptionLabel->Box, glm::vec2(150, 110));

    card->ShowMine(Utils::MineType::Sticky);
    EXPECT_EQ(card->TitleLabel->Color, glm::vec4(0, 0.57f, 0.27f, 1));
    EXPECT_EQ(card->DescriptionLabel->Term(), "Trap/Sticky_Desc_BuildMenu");

    card->ShowSellTower(125);
    EXPECT_EQ(card->TitleLabel->Term(), "Label/SellTower");
    EXPECT_EQ(card->DescriptionLabel->Term(), "Label/SellTowerDesc");
    card->Hide();
    EXPECT_FALSE(card->IsVisible());
}

// The description's box lies under the title, inside the card, and above the stats row when a
// tower's card shows it, whichever card came before.
TEST_F(TowerCard, DescriptionFitsBetweenTitleAndStats) {
    const auto top = [](engine::TextLabel& label) {
        return label.Object().LocalPosition().y + label.Box.y / 2;
    };
    const auto bottom = [](engine::TextLabel& label) {
        return label.Object().LocalPosition().y - label.Box.y / 2;
    };
    const float statsTop = card->TowerStats->LocalPosition().y + card->DamageLabel->Box.y / 2;
    const auto checkTower = [&] {
        card->ShowTower(TowerType::Fire, 1, 0, 0, false);
        EXPECT_LE(top(*card->DescriptionLabel), bottom(*card->TitleLabel));
        EXPECT_GE(bottom(*card->DescriptionLabel), statsTop);
    };
    checkTower();
    card->ShowMine(Utils::MineType::Damage);
    EXPECT_LE(top(*card->DescriptionLabel), bottom(*card->TitleLabel));
    EXPECT_GE(bottom(*card->DescriptionLabel), -75.0f);  // the card is 150 high
    checkTower();
}

// Each figure of the stats row sits beside its own picture, clear of the other's and off the
// card's wooden rim: the longest rate of fire in every language, and the damage of a strong
// tower, keep to their place at a size that can still be read.
TEST_F(TowerCard, TheStatsRowKeepsEachFigureBesideItsPictureOnTheSlate) {
    const std::string root = test::GameText::Folder();
    if (root.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(root);
    ASSERT_TRUE(text.Ready()) << text.Error();
    // The card is 170 by 150; its rim is 9 wide all round.
    constexpr float SlateRight = 85 - 9, SlateBottom = -75 + 9;
    const float rowY = card->TowerStats->LocalPosition().y;
    struct Edges {
        float left, right, bottom;
    };
    const auto edges = [&](engine::TextLabel& label) {
        glm::vec2 lo, hi;
        label.Bounds(lo, hi);
        const glm::vec3 at = label.Object().LocalPosition();
        return Edges{at.x + lo.x - label.Outline, at.x + hi.x + label.Outline,
                     rowY + at.y + lo.y - label.Outline};
    };
    const auto iconEdges = [&](const char* name) {
        const engine::SceneObject& icon = *card->TowerStats->Find(name);
        const float half = icon.GetComponent<engine::SpriteRenderer>()->Size.x / 2;
        return Edges{icon.LocalPosition().x - half, icon.LocalPosition().x + half, rowY - half};
    };
    ASSERT_NE(card->TowerStats->Find("DamageIcon"), nullptr);
    ASSERT_NE(card->TowerStats->Find("FireRateIcon"), nullptr);
    const Edges damageIcon = iconEdges("DamageIcon");
    EXPECT_GE(damageIcon.left, -SlateRight);
    Edges rateIcon{};
    const auto checkRate = [&](const std::string& who) {
        const Edges rate = edges(*card->FireRateLabel);
        const std::string word = who + " " + card->FireRateLabel->Text();
        EXPECT_FALSE(card->FireRateLabel->LastFit().overflows) << word;
        EXPECT_GE(rate.left, rateIcon.right) << word;
        EXPECT_LE(rate.right, SlateRight) << word << " runs onto the rim";
        EXPECT_GE(rate.bottom, SlateBottom) << word << " runs onto the rim";
        EXPECT_GE(card->FireRateLabel->LastFit().fontSize, 110) << word;
    };
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        // Every tower at every level, with a damage support, a stack and an orb: its damage and rate.
        for (int kind = 1; kind <= 12; ++kind)
            for (int level = 1; level <= 3; ++level) {
                card->ShowTower(static_cast<TowerType>(kind), level, 0.3, 0.3, true);
                rateIcon = iconEdges("FireRateIcon");
                const Edges damage = edges(*card->DamageLabel);
                const std::string who =
                    std::string(code) + " tower " + std::to_string(kind) + "-" + std::to_string(level);
                EXPECT_FALSE(card->DamageLabel->LastFit().overflows)
                    << who << " " << card->DamageLabel->Text();
                EXPECT_GE(damage.left, damageIcon.right) << who;
                EXPECT_LE(damage.right, rateIcon.left) << who << " " << card->DamageLabel->Text();
                checkRate(who);
            }
        // And every rate word the language has, beside the damage of a weak tower.
        card->ShowTower(TowerType::Fire, 1, 0, 0, false);
        rateIcon = iconEdges("FireRateIcon");
        for (int speed = 1; speed <= 6; ++speed) {
            card->FireRateLabel->SetTerm("Tower/FireRate_Speed" + std::to_string(speed));
            checkRate(std::string(code));
        }
    }
}

// Every description the card shows, in every language, is whole in its box and no smaller than
// the game's smallest text: on a phone the card is a hand's width across.
TEST_F(TowerCard, EveryDescriptionReadsAtTheSmallestTextSizeOrLarger) {
    const std::string root = test::GameText::Folder();
    if (root.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(root);
    ASSERT_TRUE(text.Ready()) << text.Error();
    engine::TextLabel& description = *card->DescriptionLabel;
    const auto check = [&](const std::string& who) {
        const auto& fit = description.LastFit();
        EXPECT_FALSE(fit.overflows) << who << ": " << description.Text();
        EXPECT_GE(fit.fontSize, 150) << who << ": " << description.Text();
    };
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        ShowEveryCard(*card, code, 1, true, check);
    }
}

// A sale's price stays on the line of the word after it, in every language: "for 50" above
// "gold." reads as a sum without its money.
TEST_F(TowerCard, ASalePriceKeepsToItsMoneyWhenTheTextWraps) {
    const std::string root = test::GameText::Folder();
    if (root.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(root);
    ASSERT_TRUE(text.Ready()) << text.Error();
    engine::TextLabel& description = *card->DescriptionLabel;
    for (const std::string_view code : test::Catalogues) {
        ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
        for (const int price : {50, 1234}) {
            const std::string figure = std::to_string(price);
            using Show = void (*)(TowerCardScript&, int);
            for (const Show show : {Show{[](TowerCardScript&c, int p) { c.ShowSellTower(p); }},
                                    Show{[](TowerCardScript&c, int p) { c.ShowSellSupport(p); }},
                                    Show{[](TowerCardScript&c, int p) { c.ShowSellTrap(p); }}}) {
                show(*card, price);
                // Nor does the money part from its little word ("50 de oro").
                for (std::string line : description.LineTexts()) {
                    while (!line.empty() && line.back() == ' ')
                        line.pop_back();
                    EXPECT_FALSE(line.ends_with(figure) || line.ends_with(figure + "\u00A0de"))
                        << code << ": " << description.Text();
                }
            }
        }
    }
}

// Every title the card shows, in every language, stays on its strip of paper at one size: the
// longest names take two lines there, and only they. Last in the file, as it leaves the texts of a language
// loaded.
TEST_F(TowerCard, EveryTitleStaysOnItsPaperStripInEveryLanguage) {
    const std::string root = test::GameText::Folder();
    if (root.empty()) GTEST_SKIP() << "VELLMOOR_CONTENT is not set";
    const test::GameText text(root);
    ASSERT_TRUE(text.Ready()) << text.Error();
    Utils::playerSave->Unlocked_TowerUpgrades = true;

    engine::TextLabel& title = *card->TitleLabel;
    // The same words on one line at the smallest size of the game's text.
    engine::SceneObject& probeObject = card->Object().GetScene().Create("Probe", &card->Object());
    engine::TextLabel& probe = probeObject.AddComponent<engine::TextLabel>();
    world.FlushCreated();
    probe.FontSize = probe.MinFontSize = 150;
    probe.UpperCase = title.UpperCase;
    engine::SceneObject& strip = *card->Object().Find("TitlePlate");
    const glm::vec2 half = strip.GetComponent<engine::SpriteRenderer>()->Size / 2.0f;
    const glm::vec2 stripAt = strip.LocalPosition();
    const auto check = [&](const std::string& who) {
        glm::vec2 lo, hi;
        title.Bounds(lo, hi);
        // The letters' outline reaches beyond the laid-out lines.
        const glm::vec2 at = title.Object().LocalPosition();
        EXPECT_GE(at.y + lo.y - title.Outline, stripAt.y - half.y) << who << ": " << title.Text();
        EXPECT_LE(at.y + hi.y + title.Outline, stripAt.y + half.y) << who << ": " << title.Text();
        EXPECT_GE(at.x + lo.x - title.Outline, stripAt.x - half.x) << who << ": " << title.Text();
        EXPECT_LE(at.x + hi.x + title.Outline, stripAt.x + half.x) << who << ": " << title.Text();
        // Every title at the one size, the smallest text the game shows, whether it takes one
        // line or two; and a name that fits one line at it is not cut in two ("TOUR DE / GLACE – 1").
        EXPECT_EQ(title.LastFit().fontSize, 150) << who << ": " << title.Text();
        if (title.LineTexts().size() > 1) {
            probe.SetText(title.Text());
            EXPECT_GT(probe.LastFit().size.x, title.Box.x)
                << who << " breaks though it fits: " << title.Text();
        }
    };
    // Letters are fitted to whole pixels, so a name's width in the card's units differs a little
    // from one screen to another: the smallest phone the game is laid out for, and the design size.
    engine::Camera& camera = battle.GetScene().Create("Camera").AddComponent<engine::Camera>();
    world.FlushCreated();
    const int screenBefore[] = {engine::Screen::Width(), engine::Screen::Height()};
    for (auto [width, height] : {std::pair{480, 800}, {600, 960}}) {
        engine::Screen::Set(width, height);
        camera.OrthoSize = height / 2.0f;
        camera.Zoom = std::min(width / 600.0f, height / 960.0f);
        for (const std::string_view code : test::Catalogues) {
            ASSERT_TRUE(engine::Localization::SetLanguage(code)) << code;
            for (const int level : {1, 3})
                ShowEveryCard(*card, std::string(code) + " " + std::to_string(width), level, false, check);
        }
    }
    engine::Screen::Set(screenBefore[0], screenBefore[1]);
}

}  // namespace
