#include "engine/button.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/menu/title_screen.h"
#include "scenes/kit.h"
#include "scenes/menu_builders.h"

namespace scenes {

namespace {

/// A picture stretched over a size by its sliced drawing.
engine::SpriteRenderer& Stretched(engine::SceneObject& parent, const char* name, const char* sprite,
                                  glm::vec2 at, glm::vec2 size, float z) {
    auto& picture = kit::Picture(parent, name, sprite, at, z);
    picture.Mode = engine::SpriteMode::Sliced;
    picture.Size = size;
    return picture;
}

engine::SpriteRenderer& TitleIcon(engine::SceneObject& parent, const char* name, const char* sprite,
                                  glm::vec2 at) {
    auto& button = kit::IconButton(parent, name, sprite);
    button.Object().SetTag("MainMenuButton");
    button.Object().SetLocalPosition({at.x, at.y, -0.02f});
    return *button.Object().GetComponent<engine::SpriteRenderer>();
}

}  // namespace

Mox::TitleScreen& BuildTitleScreen(engine::SceneObject& parent, glm::vec2 half) {
    auto& root = kit::Node(parent, "TitleScreen", {0, 0, -1});
    auto& title = root.AddComponent<Mox::TitleScreen>();
    const glm::vec2 screen{half.x * 2 + 40, half.y * 2 + 40};

    // The splash as the splash scene left it: sky and earth to the edges, the picture between.
    auto& splash = root.GetScene().Create("Splash", &root);
    splash.SetLocalPosition({0, 0, -0.6f});
    title.SplashSprite = &splash.AddComponent<engine::SpriteRenderer>("Splash_Picture");
    // The opaque backdrop hangs from the splash, so that a title put straight in its final state
    // (on the way back from a level) puts it away with the splash instead of keeping the whole
    // title behind it.
    title.SplashBackgroundSprite =
        &Stretched(splash, "SplashBackground", "Splash_Backdrop", {0, 0}, screen, 0.1f);
    const float band = std::max(half.y - 380, 0.0f) + 40;
    title.SplashSpriteTop =
        &Stretched(splash, "SplashTop", "Splash_Top", {0, 380 + band / 2 - 2}, {screen.x, band}, 0.001f);
    title.SplashSpriteBottom = &Stretched(splash, "SplashBottom", "Splash_Bottom", {0, -380 - band / 2 + 2},
                                          {screen.x, band}, 0.001f);

    title.Logo = &kit::Picture(root, "Logo", "Logo_Vellmoor", {0, 250}, -0.1f);
    auto& play = kit::TextButton(root, "TS_StartButton", "Title/Play", kit::Colour::Green, {300, 96});
    play.Object().SetTag("MainMenuButton");
    // In the open sky over the distant castle, clear of its roofs.
    play.Object().SetLocalPosition({0, -85, -0.1f});
    title.PlayButton = play.Object().GetComponent<engine::SpriteRenderer>();
    title.PlayButtonLabel = play.Object().Find("Caption")->GetComponent<engine::TextLabel>();

    const float low = -std::min(half.y, 560.0f) + 70;
    title.SettingsSprite = &TitleIcon(root, "TS_Settings", "Menu_Icon_Settings", {half.x - 70, low});
    title.InfoSprite = &TitleIcon(root, "TS_Info", "Menu_Icon_Info", {-half.x + 70, low});
    title.NewsSprite = &TitleIcon(root, "TS_News", "Menu_News_Banner", {-half.x + 70, low + 90});
    title.FacebookSprite = &TitleIcon(root, "TS_Facebook", "Menu_Icon_Link_StudioPage", {-half.x + 150, low});
    title.TwitterSprite = &TitleIcon(root, "TS_Twitter", "Menu_Icon_Link_StudioNews", {-half.x + 230, low});

    title.BetaLabel = &kit::Label(root, "BetaLabel", "Title/Beta", 300, {200, 40});
    title.BetaLabel->Object().SetLocalPosition({150, 170, -0.12f});
    title.BetaLabel->Object().SetLocalRotation(12);
    // The outline is drawn by the label itself; its twin stays for the code that expects one.
    title.BetaLabelOutline = &kit::Label(root, "BetaLabelOutline", "Title/Beta", 300, {200, 40});
    title.BetaLabelOutline->Object().SetLocalPosition({150, 170, -0.11f});
    title.BetaLabelOutline->Object().SetLocalRotation(12);
    title.BetaLabel->Object().SetActive(false);
    title.BetaLabelOutline->Object().SetActive(false);
    return title;
}

}  // namespace scenes
