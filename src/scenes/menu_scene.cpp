#include "engine/button.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/screen_anchor.h"
#include "engine/sprite_renderer.h"
#include "menus/backdrop/distant_castle_place.h"
#include "menus/backdrop/weather_script.h"
#include "menus/castles/build_screen.h"
#include "menus/menu/capture_screen_script.h"
#include "menus/menu/info_screen.h"
#include "menus/menu/menu_screen.h"
#include "menus/menu/title_screen.h"
#include "menus/news/news_screen.h"
#include "menus/settings/settings_screen.h"
#include "menus/upgrades/upgrade_screen.h"
#include "scenes/builders.h"
#include "scenes/kit.h"
#include "scenes/menu_builders.h"
#include "scenes/menu_screens.h"
#include "scenes/scenery_builders.h"
#include "shell/services/language_toggle_script.h"

namespace scenes {

namespace {

/// The offer of diamonds for a video, under the counters. It shows only when a video is ready.
void VideoOffer(engine::SceneObject& parent, Mox::MenuScreen& menu) {
    auto& button =
        kit::TextButton(parent, "VideoOfferButton", "Menu/VideoOffer", kit::Colour::Green, {420, 72});
    button.Object().SetTag("MainMenuButton");
    auto& anchor = button.Object().AddComponent<engine::ScreenAnchor>();
    anchor.Anchor = {0, 1};
    anchor.Offset = {0, -120};
    kit::Picture(button.Object(), "Diamond", "Interface_Resources_Diamond", {-185, 3}, -0.02f);
    menu.VideoOfferButton = &button.Object();
    menu.VideoOfferAnchor = &anchor;
}

/// The backdrop has a camera of its own, drawn first, which the menu brings a little closer on tall
/// screens so that the sky fills them.
void BackdropCamera(engine::Camera& main, engine::SceneObject& backdrop, Mox::MenuScreen& menu) {
    const int layer = engine::Layers::Get("MenuBackdrop");
    auto& object = main.Object().GetScene().Create("Background Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.OrthoSize = main.OrthoSize;
    camera.Zoom = main.Zoom;
    camera.Depth = main.Depth - 1;
    camera.CullingMask = engine::Layers::Mask(layer);
    main.CullingMask &= ~engine::Layers::Mask(layer);
    backdrop.SetLayerRecursively(layer);
    menu.BackgroundCamera = &camera;
}

}  // namespace

void BuildMenuScene(engine::Scene& scene) {
    auto& camera = MakeCamera(scene);
    // Deep enough behind the loading doors for the castle picker's castle, which stands several
    // units in front of its window.
    auto& root = scene.Create("Menu");
    root.SetLocalPosition({0, 0, 20});
    auto& menu = root.AddComponent<Mox::MenuScreen>();
    scene.SetController(menu);
    SetUpPersistentObjects(scene, camera);
    menu.MainCamera = &camera;

    menu.weatherScript = &BuildMenuBackdrop(root);
    BackdropCamera(camera, menu.weatherScript->Object(), menu);
    menu.titleScreen = &BuildTitleScreen(root, camera.HalfExtents());
    BuildMainMenu(root, menu);
    if (auto* castle = menu.weatherScript->CastleSprite)
        if (auto* place = castle->Object().GetComponent<DistantCastlePlace>())
            place->MainMenu = menu.MainMenu;
    VideoOffer(*menu.MainMenu, menu);

    // The sub-screens, each in front of the pages and of the one before.
    auto& screens = kit::Node(root, "Screens", {0, 0, -2});
    menu.upgradeScreen = &BuildUpgradeScreen(kit::Node(screens, "UpgradeLayer", {0, 0, 0}));
    menu.buildScreen = &BuildCastlePicker(kit::Node(screens, "CastleLayer", {0, 0, -0.1f}));
    menu.settingsScreen = &BuildSettingsScreen(kit::Node(screens, "SettingsLayer", {0, 0, -0.2f}));
    menu.infoScreen = &BuildInfoScreen(screens);
    engine::SceneObject* titleNews =
        menu.titleScreen->NewsSprite ? &menu.titleScreen->NewsSprite->Object() : nullptr;
    menu.newsScreen = &BuildNewsScreen(screens, titleNews);
    // The popups stand in front of every window, the castle picker's castle too.
    BuildMenuPopups(kit::Node(root, "Popups", {0, 0, -12}), menu);

    // The store pictures of test builds: every bar pinned to an edge moves with the shape.
    auto& capture = root.AddComponent<Mox::CaptureScreenScript>();
    std::vector<engine::ScreenAnchor*> anchors;
    root.GetComponentsInChildren(anchors, true);
    capture.anchors = anchors;
    capture.UIHideElements = {menu.VideoOfferButton, menu.UpgradesAvailableMessageBox};
    auto& toggle = root.AddComponent<LanguageToggleScript>();
    toggle.SetEnabled(false);  // the pictures step the languages; the back key stays the menu's
    capture.languageToggle = &toggle;
}

}  // namespace scenes
