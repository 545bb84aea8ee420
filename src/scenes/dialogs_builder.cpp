/*
 * Builds three pieces of the shared screens: the leaderboards window, the dialog for received
 * diamonds and the house banner. Each builder makes a root node under the given parent, puts the
 * script on it and stores pointers to the widgets in the script's fields, so the script can drive
 * them later. Under one parent the roots' depths of -0.1, -0.2 and -0.3 lay the dialog over the
 * window and the window over the banner.
 */
#include "engine/button.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/kit.h"
#include "scenes/shared_screens.h"
#include "shell/screens/diamonds_received_dialog.h"
#include "shell/screens/leaderboards_window.h"
#include "shell/services/ad_default.h"
#include "shell/widgets/popup_dialog.h"

namespace scenes {

Mox::LeaderboardsWindow& BuildLeaderboardsWindow(engine::SceneObject& parent) {
    constexpr glm::vec2 size{540, 620};
    auto& root = kit::Node(parent, "LeaderboardsWindow", {0, 0, -0.2f});
    auto& window = root.AddComponent<Mox::LeaderboardsWindow>();
    auto [popup, frame] = kit::Popup(root, "LeaderboardsPopup", size, "Menu/Leaderboards");
    window.PopupScript = &popup;
    // The cross is handed to the script through its list and gets no handler here, unlike the
    // diamonds dialog's buttons.
    window.Buttons.push_back(&kit::CloseButton(frame, "Leaderboards_Close", size));
    constexpr const char* Icons[] = {"UI_Star_Full", "Achievements_EnemiesKilled_5000",
                                     "Achievements_Relic_1", "Achievements_Stars_90"};
    // Rows are 112 high and 124 apart, so a gap of 12 stays between them: their centres fall at
    // 170, 46, -78 and -202.
    float y = 170;
    for (int i = 0; i < 4; ++i) {
        auto& row = kit::Panel(frame, "Board", {470, 112});
        row.SetLocalPosition({0, y, -0.001f});
        window.Panels[i] = row.GetComponent<engine::SpriteRenderer>();
        auto& icon =
            kit::Picture(row, "Icon", i == 0 ? "Achievements_Survival_10" : Icons[i], {-180, 0}, -0.001f);
        icon.Object().SetLocalScale(0.9f);
        // The index i ties a row's panel, name and score to the same entry of Boards, which also
        // completes the text key.
        auto& name = kit::InkLabel(
            row, "Name", std::string("Leaderboard/") + Mox::LeaderboardsWindow::Boards[i], 250, {300, 36});
        name.Horizontal = engine::HAlign::Left;
        name.Object().SetLocalPosition({30, 20, -0.001f});
        window.Names[i] = &name;
        // The dash shows until a score is written through Scores[i].
        auto& score = kit::Label(row, "Score", "-", 340, {300, 44}, true);
        score.Horizontal = engine::HAlign::Left;
        score.Color = kit::Gold;
        score.Object().SetLocalPosition({30, -20, -0.001f});
        window.Scores[i] = &score;
        y -= 124;
    }
    return window;
}

Mox::ShopIAPDialog& BuildDiamondsDialog(engine::SceneObject& parent) {
    constexpr glm::vec2 size{500, 420};
    auto& root = kit::Node(parent, "DiamondsDialog", {0, 0, -0.3f});
    auto& dialog = root.AddComponent<Mox::ShopIAPDialog>();
    auto [popup, frame] = kit::Popup(root, "DiamondsPopup", size, "");
    dialog.PopupScript = &popup;
    dialog.Background_Small = &frame;
    // Ribbon, picture, amount and button share this node, so they can be shown or hidden together
    // without the frame and its cross.
    auto& success = kit::Node(frame, "Success_General", {0, 0, -0.001f});
    dialog.Success_General = &success;
    auto& ribbon = kit::Ribbon(success, "Shop/Success", 460, size);
    // Relies on the ribbon having a descendant named TitleLabel that carries the text.
    dialog.SuccessGeneralTitle = ribbon.FindDeep("TitleLabel")->GetComponent<engine::TextLabel>();
    kit::Picture(success, "Diamond", "Interface_Resources_Diamond", {0, 50}, -0.001f)
        .Object()
        .SetLocalScale(2.4f);
    auto& amount = kit::InkLabel(success, "Amount", "Shop/Diamonds", 420, {420, 70});
    amount.Object().SetLocalPosition({0, -50, -0.001f});
    dialog.SuccessGeneralDesc = &amount;
    auto& ok = kit::TextButton(success, "IAPDialog_Close", "Label/Continue", kit::Colour::Green, {240, 84});
    ok.Object().SetLocalPosition({0, -150, -0.002f});
    // Both buttons close through the back button's handler, so every way out runs the same steps.
    // The captured reference is to the component, not to a local, and holds as long as the
    // component lives.
    ok.Clicked.connect([&dialog](engine::Button&) { dialog.HandleBackButton(); });
    kit::CloseButton(frame, "IAPDialog_Cross", size).Clicked.connect([&dialog](engine::Button&) {
        dialog.HandleBackButton();
    });

    // One burst for each size of reward.
    engine::ParticleSystem** bursts[] = {&dialog.Diamonds_XS, &dialog.Diamonds_S, &dialog.Diamonds_M,
                                         &dialog.Diamonds_L, &dialog.Diamonds_XL};
    // Must keep the order of the pointers above: entry 2, Diamonds_M, fills dialog.Diamonds_M.
    constexpr const char* Effects[] = {"Diamonds_XS", "Diamonds_S", "Diamonds_M", "Diamonds_L",
                                       "Diamonds_XL"};
    for (int i = 0; i < 5; ++i) {
        auto& burst = kit::Node(root, Effects[i], {0, 60, -0.05f}).AddComponent<engine::ParticleSystem>();
        burst.UseEffect(Effects[i]);
        // Otherwise all five bursts would start as soon as the dialog is enabled.
        burst.PlayOnEnable = false;
        *bursts[i] = &burst;
    }
    return dialog;
}

Mox::AdDefault& BuildHouseBanner(engine::SceneObject& parent) {
    auto& root = kit::Node(parent, "HouseBanner", {0, 0, -0.1f});
    auto& banner = root.AddComponent<Mox::AdDefault>();
    auto& anchor = root.AddComponent<engine::ScreenAnchor>();
    anchor.Anchor = {0, -1};
    // Half the strip's height of 100, so its foot meets the screen's bottom edge.
    anchor.Offset = {0, 50};
    banner.Anchor = &anchor;
    auto& blank = kit::Node(root, "Banner_Blank", {0, 0, 0});
    auto& strip = blank.AddComponent<engine::SpriteRenderer>("UI_White");
    strip.Mode = engine::SpriteMode::Sliced;
    // Wider than the 600 units a view shows at least, leaving 400 over on each side for wider
    // screens.
    strip.Size = {1400, 100};
    strip.Color = kit::Ink;
    banner.Banner_Blank = &blank;
    banner.Banner_01 = &kit::IconButton(root, "Banner_01", "Menu_House_Banner_1");
    banner.Banner_02 = &kit::IconButton(root, "Banner_02", "Menu_House_Banner_2");
    return banner;
}

}  // namespace scenes
