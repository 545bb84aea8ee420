#include <iterator>
#include <string>

#include "engine/button.h"
#include "engine/collider.h"
#include "engine/drawable.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/kit.h"
#include "scenes/shared_screens.h"
#include "shell/screens/help_card_details.h"
#include "shell/screens/help_card_script.h"
#include "shell/screens/help_menu.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"

namespace scenes {
namespace {

constexpr glm::vec2 WindowSize{560, 840};
constexpr float CardWidth = 500;
constexpr float ListTop = 415;     // the column's height with its first card's top on show
constexpr float ListBand = 710;    // how much of the column the window shows
constexpr float ListOffset = -75;  // where the column's parent stands in the window

engine::TextLabel& Text(engine::SceneObject& parent, const char* name, const char* term, int size,
                        glm::vec2 box, glm::vec2 at, engine::HAlign align = engine::HAlign::Center) {
    auto& label = kit::InkLabel(parent, name, term, size, box);
    label.Object().SetLocalPosition({at.x, at.y, -0.001f});
    label.Horizontal = align;
    return label;
}

engine::TextLabel& Figure(engine::SceneObject& parent, const char* name, glm::vec2 at,
                          glm::vec2 box = {80, 26}) {
    auto& label = kit::InkLabel(parent, name, "", 210, box);
    label.SetText("0");
    label.Object().SetLocalPosition({at.x, at.y, -0.001f});
    return label;
}

Mox::HelpCardGeneralDetails& GeneralDetails(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "GeneralDetails", {0, 0, 0});
    auto& details = root.AddComponent<Mox::HelpCardGeneralDetails>();
    details.Description = &Text(root, "Description", "Label/Blank", 210, {460, 66}, {0, -38});
    return details;
}

Mox::HelpCardTowerDetails& TowerDetails(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "TowerDetails", {0, 0, 0});
    auto& details = root.AddComponent<Mox::HelpCardTowerDetails>();
    details.Description = &Text(root, "Description", "Label/Blank", 200, {460, 48}, {0, -28});
    auto& table = kit::Panel(root, "Table", {470, 124}, false);
    table.SetLocalPosition({0, -115, -0.0005f});
    // Headings of the level columns, then one row per figure, all inside the panel's border. The
    // card's open height leaves the table little room, so the rows run small and every other one
    // lies on a faint band, which keeps them apart to the eye.
    constexpr float Columns[3] = {15, 100, 185};
    constexpr int RowText = 170;
    constexpr float HeadingY = 45, FirstRowY = 21, RowPitch = 23;
    for (int level = 1; level <= 3; ++level) {
        auto& heading =
            Text(table, "Level", "Card/TowerLevel", RowText, {78, 22}, {Columns[level - 1], HeadingY});
        heading.SetTerm("Card/TowerLevel", {{"[X]", std::to_string(level)}});
    }
    struct Row {
        const char* term;
        engine::TextLabel** cells;
    };
    const Row rows[] = {{"Card/Damage", details.Damage},
                        {"Card/Range", details.Range},
                        {"Card/FireRate", details.FireRate},
                        {"Card/Cost", details.Cost}};
    float y = FirstRowY;
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        if (r % 2 == 0) {
            auto& band = kit::Node(table, "RowBand", {0, y, -0.0002f});
            auto& fill = band.AddComponent<engine::SpriteRenderer>("UI_White");
            fill.Mode = engine::SpriteMode::Sliced;
            fill.Size = {452, RowPitch};
            fill.Color = {kit::Ink.r, kit::Ink.g, kit::Ink.b, 0.07f};
        }
        Text(table, "RowName", rows[r].term, RowText, {180, 22}, {-135, y}, engine::HAlign::Left);
        for (int i = 0; i < 3; ++i) {
            rows[r].cells[i] = &Figure(table, "Cell", {Columns[i], y}, {80, 22});
            rows[r].cells[i]->FontSize = RowText;
        }
        y -= RowPitch;
    }
    return details;
}

Mox::HelpCardEnemyDetails& EnemyDetails(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "EnemyDetails", {0, 0, 0});
    auto& details = root.AddComponent<Mox::HelpCardEnemyDetails>();
    details.Description = &Text(root, "Description", "Label/Blank", 200, {460, 50}, {0, -30});
    auto& table = kit::Panel(root, "Figures", {470, 70}, false);
    table.SetLocalPosition({0, -94, -0.0005f});
    // Two columns of name and figure; the figures stand flush right. The left column's figures
    // get the wider share, for the speed is a word ("very slow" at its longest), and the right
    // column's are numbers of five digits at most. A clear gap keeps a long name and a long
    // speed apart: "Скорость Очень медленно" must read as two things, not one.
    struct Pair {
        const char* name;
        const char* term;
        engine::TextLabel** value;
        glm::vec2 at;
        float valueWidth;
    };
    // The same gap again, and a little more, parts the two columns.
    const Pair pairs[] = {{"StrengthName", "Card/Strength", &details.Strength, {-222, 15}, 144},
                          {"HealthName", "Card/Health", &details.Health, {44, 15}, 66},
                          {"SpeedName", "Card/Speed", &details.Speed, {-222, -15}, 144},
                          {"GoldName", "Card/Gold", &details.Gold, {44, -15}, 66}};
    constexpr float NameWidth = 90, Gap = 12;
    for (const auto& pair : pairs) {
        Text(table, pair.name, pair.term, 190, {NameWidth, 24}, {pair.at.x + NameWidth / 2, pair.at.y},
             engine::HAlign::Left);
        const float valueX = pair.at.x + NameWidth + Gap + pair.valueWidth / 2;
        auto& value = Figure(table, pair.name, {valueX, pair.at.y}, {pair.valueWidth, 24});
        value.Horizontal = engine::HAlign::Right;
        *pair.value = &value;
    }
    return details;
}

Mox::HelpCardResourceValue& ResourceValue(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "ResourceValue", {0, 0, 0});
    auto& value = root.AddComponent<Mox::HelpCardResourceValue>();
    auto& icon = kit::Picture(root, "Icon", "Interface_Resources_Crystal", {0, -30}, -0.001f);
    icon.Object().SetLocalScale(0.6f);
    value.Icon = &icon;
    auto& text = kit::Label(root, "Value", "", 240, {140, 30}, true);
    text.Horizontal = engine::HAlign::Left;
    text.Object().SetLocalPosition({0, -30, -0.001f});
    value.Value = &text;
    value.PositionLabel(false);
    return value;
}

engine::SceneObject& BottomBorder(engine::SceneObject& card) {
    auto& border = kit::Node(card, "BottomBorder", {0, 0, 0});
    auto& line = border.AddComponent<engine::SpriteRenderer>("UI_White");
    line.Mode = engine::SpriteMode::Sliced;
    line.Size = {CardWidth - 20, 4};
    line.Color = kit::Ink;
    return border;
}

}  // namespace

Mox::HelpCardScript& BuildHelpCard(engine::SceneObject& parent) {
    auto& card = kit::Node(parent, "HelpCard", {0, 0, 0});
    card.SetLayer(engine::Layers::Get("ClickableObject"));
    auto& script = card.AddComponent<Mox::HelpCardScript>();
    // The closed part of the card is what a tap finds; it stays the same when the card opens.
    auto& hit = card.AddComponent<engine::BoxCollider>(glm::vec2{CardWidth, 130});
    hit.Offset = {0, -65};

    auto& background = kit::Panel(card, "Background", {CardWidth, 130});
    script.Background = background.GetComponent<engine::SpriteRenderer>();
    background.SetLocalPosition({0, -65, 0});

    auto& border = kit::Node(card, "TopBorder", {0, -2, -0.0005f});
    auto& line = border.AddComponent<engine::SpriteRenderer>("UI_White");
    line.Mode = engine::SpriteMode::Sliced;
    line.Size = {CardWidth - 20, 3};
    line.Color = {kit::Ink.r, kit::Ink.g, kit::Ink.b, 0.25f};
    script.TopBorder = &border;

    auto& backdrop =
        kit::Picture(card, "IconBackground", "Menu_Tutorial_BG_Dirt_Small", {-180, -65}, -0.001f);
    backdrop.Object().SetLocalScale(0.95f);
    script.IconDirtBackground = &backdrop;
    auto& icon = kit::Picture(card, "Icon", "Towers_IceBolt-Ghost", {-180, -65}, -0.002f);
    script.CardIcon = &icon;
    // The shadow stands just behind the picture, offset from it when the enemy flies.
    auto& shadow = kit::Picture(icon.Object(), "IconShadow", "Enemies_Weak-1", {0, 0}, 0.0005f);
    shadow.Color = {0, 0, 0, 0.35f};
    script.CardIconShadow = &shadow;

    auto& header = kit::Node(card, "Header", {50, -65, -0.001f});
    auto& title = kit::InkLabel(header, "Title", "Label/Unknown", 290, {270, 75});
    title.Object().SetLocalPosition({0, 0, -0.001f});
    script.CardTitle = &title;

    auto& arrow = kit::Picture(card, "Arrow", "UI_Arrow", {215, -65}, -0.001f);
    arrow.Object().SetLocalScale(1.2f);
    script.Arrow = &arrow.Object();

    script.ExpandedArea = &kit::Node(card, "ExpandedArea", {0, -130, -0.001f});
    script.Template_GeneralDetails = GeneralDetails;
    script.Template_TowerDetails = TowerDetails;
    script.Template_EnemyDetails = EnemyDetails;
    script.Template_ResourceValue = ResourceValue;
    script.Template_BottomBorder = BottomBorder;
    return script;
}

Mox::HelpMenu& BuildHelpMenu(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "HelpScreen", {0, 0, 0});
    // The encyclopedia reads the scroller's drag flag before the scroller clears it on release,
    // so a drag that ends where it began is never taken for a tap; it is created first for that.
    auto& menu = root.AddComponent<Mox::HelpMenu>();
    auto [popup, window] = kit::Popup(root, "HelpPopup", WindowSize, "Label/Encyclopedia");
    menu.PopupScript = &popup;
    menu.HeaderTitle = window.FindDeep("TitleLabel")->GetComponent<engine::TextLabel>();
    menu.Buttons.push_back(&kit::CloseButton(window, "Help_Close", WindowSize));

    // The six categories.
    auto& categories = kit::Node(window, "Categories", {0, 0, -0.001f});
    struct Category {
        const char* name;
        const char* term;
        const char* icon;
    };
    constexpr Category Categories[] = {
        {"Help_Towers", "Label/Defense_Towers", "Towers_IceBolt-Ghost"},
        {"Help_Support", "Label/Support_Towers", "Towers_Support-Damage"},
        {"Help_Traps", "Label/Traps", "Effects_Trap_Explosive"},
        {"Help_Resources", "Label/Resources", "Dirt_Resources-Gold-LGE"},
        {"Help_Enemies", "Label/Enemies", "Enemies_Weak-1"},
        {"Help_Items", "Label/Items", "Menu_Tutorial_Item_Missile"},
    };
    float y = 270;
    for (const auto& category : Categories) {
        auto& button =
            kit::TextButton(categories, category.name, category.term, kit::Colour::Blue, {440, 96});
        button.Object().SetLocalPosition({0, y, -0.001f});
        button.Object().SetTag("HelpButton");
        auto* caption = button.Object().Find("Caption");
        caption->SetLocalPosition({40, 3, -0.001f});
        caption->GetComponent<engine::TextLabel>()->Box = {300, 60};
        auto& icon = kit::Picture(button.Object(), "Icon", category.icon, {-160, 2}, -0.002f);
        // Every category's picture fills the same square, the small trap and enemy drawn larger.
        glm::vec2 size = icon.NaturalSize();
        icon.Object().SetLocalScale(70 / std::max({size.x, size.y, 1.0f}));
        menu.Buttons.push_back(&button);
        y -= 112;
    }
    menu.HelpMainMenuParent = &categories;

    auto [column, scroll] = kit::ScrollList(window, WindowSize, ListOffset, ListTop, ListBand);
    menu.MenuScrollScript = &scroll;
    menu.HelpCardParent = &column;
    menu.Template_HelpCard = BuildHelpCard;

    auto& back = kit::IconButton(window, "Help_Back", "UI_Button_Back");
    back.Object().SetLocalPosition({-WindowSize.x / 2 + 14, WindowSize.y / 2 - 14, -0.006f});
    menu.HelpBackButton = &back.Object();
    menu.Buttons.push_back(&back);
    return menu;
}

}  // namespace scenes
