#pragma once
/// One tile of the news window. It shows its built-in item until the selection gives it a
/// downloaded one, then fetches that item's picture in the player's language and sprite set. A
/// picture that cannot be fetched, read or fill the tile sends the tile back to its built-in item.
///
/// The builder sets LoadingImage and DefaultNews (children of the tile's object), and DrawPicture,
/// which gives the downloaded picture's object its looks.

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/handle.h"
#include "engine/picture.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/web.h"
#include "menus/news/news_selection.h"

namespace Mox {

class NewsButton : public engine::Component, public NewsTile {
  public:
    /// The tile has its picture or has settled on its built-in item; never cleared, so that a plain
    /// reopening of the window fetches nothing again.
    bool Loaded = false;
    Common::NewsItem defaultNewsItem;
    engine::Handle<engine::SceneObject> LoadingImage;
    engine::Handle<engine::SceneObject> DefaultNews;
    /// Made from the first picture that arrives; null until then.
    engine::Handle<engine::SceneObject> DownloadedNews;
    bool currentlyLoading = false;
    /// Raised when the tile settles on its built-in item or its picture arrives.
    engine::Event<> NewsButtonFinishedLoading;

    /// Gives the new picture object its looks: the region to show, lower left corner at the
    /// object's origin, at pixelsPerUnit pixels a design unit.
    std::function<void(engine::SceneObject& object, const engine::Picture& region, float pixelsPerUnit)>
        DrawPicture;
    /// The sprite set whose pictures to fetch; the set the game chose at start unless told.
    std::string SpriteSet;
    engine::WebLimits PictureLimits{.seconds = 15, .maxBytes = 4 * 1024 * 1024, .maxRedirects = 5};

    /// Makes the tile show its item. Nothing happens while a picture is on its way, nor for a
    /// settled tile unless forceRefresh.
    void Show(bool forceRefresh);
    /// The downloaded item when there is a real one, else the built-in item. A tap opens this.
    const Common::NewsItem& GetNewsItem() const;
    void LoadNews();

    void OnDisable() override;

  private:
    engine::Routine FetchPicture();
    void ShowDefault();
    void ShowPicture(const engine::Picture& region, float pixelsPerUnit);
    std::string CurrentSpriteSet() const;
};

}  // namespace Mox
