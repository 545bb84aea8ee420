#include <string>

#include "engine/button.h"
#include "engine/collider.h"
#include "engine/picture_renderer.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "menus/news/news_screen.h"
#include "menus/news/news_window.h"
#include "scenes/kit.h"
#include "scenes/menu_builders.h"
#include "shell/widgets/popup_dialog.h"
#include "shell/widgets/rotate_script.h"

namespace scenes {

namespace {

constexpr float Above = -0.01f;
constexpr glm::vec2 WindowSize{500, 780};
constexpr float TileWidth = 430;

/// The game's popup window, as the news screen asks for it.
class NewsPopupWindow : public engine::Component, public Mox::NewsWindow {
  public:
    Mox::PopupDialog* popup = nullptr;
    void Show(bool animate, float showDelay) override {
        if (popup) popup->Show(animate, showDelay);
    }
    void Hide(bool animate) override {
        if (popup) popup->Hide(animate);
    }
    bool IsActive() const override { return popup && popup->IsActive(); }
};

/// A picture of the built-in art over a tile whose lower left corner is the origin. The art is
/// drawn in the tile's own shape and so fills it; one of another shape keeps its proportions,
/// fitted inside the tile and centred on it.
void FillTile(engine::SceneObject& corner, const char* sprite, float height) {
    auto& picture = kit::Picture(corner, "Picture", sprite, {TileWidth / 2, height / 2}, 0);
    kit::FitInside(picture, {TileWidth, height});
}

/// A news tile; until news arrives it shows its own built-in picture and caption, which speak for
/// what a tap on it does.
Mox::NewsButton& Tile(engine::SceneObject& window, const char* name, const char* defaultSprite,
                      const char* defaultCaption, float y, float height) {
    auto& object = kit::Node(window, name, {0, y, Above});
    object.SetTag("MainMenuButton");
    object.AddComponent<engine::BoxCollider>(glm::vec2{TileWidth, height});
    object.AddComponent<engine::Button>();
    auto& tile = object.AddComponent<Mox::NewsButton>();

    auto& fallback = kit::Node(object, "DefaultNews", {-TileWidth / 2, -height / 2, 0});
    FillTile(fallback, defaultSprite, height);
    auto& caption = kit::Label(fallback, "Caption", defaultCaption, 300, {TileWidth - 60, 60});
    caption.Object().SetLocalPosition({TileWidth / 2, 40, Above});
    tile.DefaultNews = &fallback;

    auto& loading = kit::Node(object, "LoadingImage", {0, 0, Above});
    auto& plate = kit::Panel(loading, "Plate", {TileWidth, height}, true);
    plate.SetLocalPosition({0, 0, 0});
    kit::Picture(loading, "Spinner", "Menu_News_Loading", {0, 0}, Above)
        .Object()
        .AddComponent<RotateScript>();
    loading.SetActive(false);
    tile.LoadingImage = &loading;

    tile.DrawPicture = [](engine::SceneObject& picture, const engine::Picture& region, float pixelsPerUnit) {
        auto* look = picture.GetComponent<engine::PictureRenderer>();
        if (!look) look = &picture.AddComponent<engine::PictureRenderer>();
        look->SetPicture(region, pixelsPerUnit);
    };
    return tile;
}

}  // namespace

Mox::NewsScreen& BuildNewsScreen(engine::SceneObject& parent, engine::SceneObject* titleNewsButton) {
    auto& root = kit::Node(parent, "NewsScreen", {0, 0, -2.6f});
    auto& news = root.AddComponent<Mox::NewsScreen>();
    auto [popup, window] = kit::Popup(root, "NewsPopup", WindowSize, "News/Title");
    auto& adapter = root.AddComponent<NewsPopupWindow>();
    adapter.popup = &popup;
    news.PopupScript = &adapter;
    news.Background = &window;

    auto& close = kit::CloseButton(window, "NS_CloseButton", WindowSize);
    close.Object().SetTag("MainMenuButton");
    news.CloseButton = &close.Object();

    // Offline the two small tiles stand one above the other: the first opens the game's page, the
    // second opens nothing, the large one the feedback mail.
    news.NewsButton1 =
        &Tile(window, "NS_NewsButton1", "Menu_News_Default_1", "News/Default_Social", 165, 300);
    news.NewsButton2 = &Tile(window, "NS_NewsButton2", "Menu_News_Default_2", "News/Default", -165, 300);
    news.NewsButtonLarge =
        &Tile(window, "NS_NewsButtonLarge", "Menu_News_Default_Large", "News/Default_Feedback", -10, 620);
    if (titleNewsButton) news.TS_News = titleNewsButton->GetComponent<engine::SpriteRenderer>();
    return news;
}

}  // namespace scenes
