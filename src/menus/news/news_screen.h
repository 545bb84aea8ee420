#pragma once
/// The news window of the menu: two small tiles or one large one with the maker's announcements,
/// and a close button that appears once the tiles have their pictures, or after three seconds at
/// the latest. It also fetches the news from the host, picks what to show, sets the title
/// screen's news button to its plain or alert banner, and tells the menu when the news wants to
/// open by itself. Opening the window records what the player has seen.
///
/// The builder sets PopupScript, Background, CloseButton, the three tiles and TS_News. The menu
/// dispatches taps on "NS_CloseButton" and the tiles ("NS_NewsButton1", "NS_NewsButton2",
/// "NS_NewsButtonLarge") itself.

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/web.h"
#include "menus/news/news_button.h"
#include "menus/news/news_window.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class NewsScreen : public engine::Component {
  public:
    NewsWindow* PopupScript = nullptr;
    /// Active while the screen shows.
    engine::Handle<engine::SceneObject> Background;
    engine::Handle<engine::SceneObject> CloseButton;
    engine::Handle<NewsButton> NewsButton1;
    engine::Handle<NewsButton> NewsButton2;
    engine::Handle<NewsButton> NewsButtonLarge;
    /// The title screen's news button.
    engine::Handle<engine::SpriteRenderer> TS_News;
    /// Seconds left until the close button shows by itself.
    float closeButtonCounter = 3;
    /// The in-game actions a news item may ask for.
    std::string ValidInGameLinks = "FEEDBACK";
    /// Raised at the end of every selection: whether the window should open by itself now.
    engine::Event<bool> NewsFinishedLoading;

    /// Limits of each of the two news files; they are small texts.
    engine::WebLimits TextLimits{.seconds = 10, .maxBytes = 256 * 1024, .maxRedirects = 5};

    void Show(bool forceRefresh);
    void Hide(bool animate);
    /// Closes the window when it is open; false when there was nothing to close.
    bool HandleBackButton();
    bool IsActive() const;
    void CheckIfFullyLoaded();
    void HandleNewsButtonFinishedLoading();

    /// Fetches the news, except on the very first start of the game, then picks what to show.
    void DownloadAndLoadNews();
    /// Both files, replaced together or not at all, then the selection.
    engine::Routine DownloadNews();
    /// Picks the tiles' items from the news in memory, sets the banner and raises
    /// NewsFinishedLoading.
    void LoadNews();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void RecordShown();
    void RecordViewed(const NewsButton& tile, bool large);
    NewsButton* Tile(const engine::Handle<NewsButton>& tile) const { return tile.Get(); }

    bool downloading = false;
};

}  // namespace Mox
