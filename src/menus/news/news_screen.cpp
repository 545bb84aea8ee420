/*
 * Runs the news window and the loading of its content. DownloadAndLoadNews fetches the order and
 * item texts into Common::Utils, and LoadNews selects items from them for the tiles, sets the
 * banner and emits NewsFinishedLoading. Show opens the window, records what it offers and lets the
 * tiles fetch their pictures; their finished events lead back to CheckIfFullyLoaded, which
 * releases the close button. Update releases that button after a countdown if the tiles take too
 * long.
 */
#include "menus/news/news_screen.h"

#include <memory>
#include <stdexcept>

#include "core/player_data.h"
#include "core/utils_analytics.h"
#include "core/utils_saving.h"
#include "core/utils_state.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/settings.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "shell/services/app_services.h"

namespace Mox {

namespace {

constexpr std::string_view OrderPath = "/downloads/news/2a.pt";
constexpr std::string_view ItemsPath = "/downloads/news/1.pt";

/// The news host without a trailing '/', so that the fixed paths join it cleanly.
std::string NewsHost() {
    const engine::Settings* settings = Services().settings;
    std::string host = settings ? settings->newsHost : std::string();
    // All trailing slashes go, not just one, because both paths begin with their own. Without
    // settings the result is empty, which DownloadNews takes as no host.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

// NewsTiles is given a tile for every place, so a missing button is represented by a blank one.
// The result refers to the caller's blank, which must outlive its use.
NewsTile& TileOrBlank(NewsButton* tile, NewsTile& blank) {
    return tile ? static_cast<NewsTile&>(*tile) : blank;
}

}  // namespace

// Gives each tile the item a tap opens while no downloaded one is set, and starts with the two
// small tiles visible and the large one hidden. These items keep the ID -1, which marks them as
// not real news.
void NewsScreen::Awake() {
    const engine::Settings* settings = Services().settings;
    if (NewsButton* tile = Tile(NewsButton1)) {
        tile->defaultNewsItem = Common::NewsItem{};
        tile->defaultNewsItem.URLLink = settings ? settings->facebookUrl : std::string();
        tile->DoNotShow = false;
    }
    if (NewsButton* tile = Tile(NewsButton2)) {
        tile->defaultNewsItem = Common::NewsItem{};  // a tap on it opens nothing
        tile->DoNotShow = false;
    }
    if (NewsButton* tile = Tile(NewsButtonLarge)) {
        tile->defaultNewsItem = Common::NewsItem{};
        tile->defaultNewsItem.InGameLink = "FEEDBACK";
        tile->DoNotShow = true;
    }
}

void NewsScreen::Start() {
    for (const auto* handle : {&NewsButton1, &NewsButton2, &NewsButtonLarge}) {
        if (NewsButton* tile = Tile(*handle))
            tile->NewsButtonFinishedLoading.connect(
                sigc::mem_fun(*this, &NewsScreen::HandleNewsButtonFinishedLoading));
    }
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, 0, at.z});
    if (PopupScript) PopupScript->Hide(false);
}

void NewsScreen::Update() {
    // The countdown runs only while the button is hidden, so once CheckIfFullyLoaded has shown it
    // there is nothing left to do.
    if (!CloseButton || CloseButton->ActiveSelf()) return;
    closeButtonCounter -= engine::Time::DeltaTime();
    if (closeButtonCounter <= 0) CloseButton->SetActive(true);
}

void NewsScreen::OnDisable() {
    downloading = false;  // the download's routine ends with the screen
}

void NewsScreen::Show(bool forceRefresh) {
    Object().SetActive(true);
    if (PopupScript) PopupScript->Show(true, 0);
    if (TS_News) TS_News->SetSprite(NewsBannerPlain);  // the alert ends once the news is opened
    // Hiding the button and resetting the counter come before the check: tiles that are already
    // settled bring the button back at once, while others leave it hidden for up to 3 seconds.
    if (CloseButton) CloseButton->SetActive(false);
    closeButtonCounter = 3;
    CheckIfFullyLoaded();

    // What the window offers is recorded before the tiles show: a picture that fails at once
    // drops its tile's item, and the player has still been offered it.
    RecordShown();
    for (const auto* handle : {&NewsButton1, &NewsButton2, &NewsButtonLarge}) {
        if (NewsButton* tile = Tile(*handle)) tile->Show(forceRefresh);
    }
    // Saves the item IDs and the popup flag that RecordShown has just changed.
    StartRoutine(Common::Utils::Save(0.3f));
}

void NewsScreen::RecordShown() {
    NewsButton* large = Tile(NewsButtonLarge);
    // The large tile takes the whole window, so when it is up the small tiles are not counted as
    // viewed.
    if (large && !large->DoNotShow) {
        RecordViewed(*large, true);
        return;
    }
    if (NewsButton* tile = Tile(NewsButton1)) RecordViewed(*tile, false);
    if (NewsButton* tile = Tile(NewsButton2)) RecordViewed(*tile, false);
}

void NewsScreen::RecordViewed(const NewsButton& tile, bool large) {
    // Built-in items are not recorded; only a valid downloaded item counts as viewed news.
    if (!tile.HasValidItem() || !Common::Utils::playerData) return;
    const Common::NewsItem& item = *tile.newsItem;
    Common::PlayerData& data = *Common::Utils::playerData;
    Common::Utils::LogEvent("News Item Viewed", "ID", std::to_string(item.ID), true, true);
    if (large) {
        data.LastNewsItemDisplayed1 = item.ID;
        data.LastNewsItemDisplayed2 = item.ID;
    } else if (&tile == Tile(NewsButton1)) {
        // The first tile clears the second ID and the second tile then fills it, so RecordShown
        // must handle them in that order. Items 12 and 15 give 12 and -1, then 12 and 15; the
        // other way round the 15 would be lost.
        data.LastNewsItemDisplayed1 = item.ID;
        data.LastNewsItemDisplayed2 = -1;
    } else {
        data.LastNewsItemDisplayed2 = item.ID;
    }
    // Once an item marked as a popup has been seen, the window is no longer allowed to open by
    // itself.
    if (item.Popup) data.AllowNewsPopup = false;
}

void NewsScreen::Hide(bool animate) {
    if (PopupScript) PopupScript->Hide(animate);
}

bool NewsScreen::HandleBackButton() {
    // False tells the caller that the press was not used here, because no popup was open.
    if (!PopupScript || !PopupScript->IsActive()) return false;
    PopupScript->Hide(true);
    return true;
}

bool NewsScreen::IsActive() const {
    return Background && Background->ActiveSelf();
}

void NewsScreen::CheckIfFullyLoaded() {
    const NewsButton* one = Tile(NewsButton1);
    const NewsButton* two = Tile(NewsButton2);
    const NewsButton* large = Tile(NewsButtonLarge);
    const bool largeShown = large && !large->DoNotShow;
    // A missing small tile counts as loaded. With one small tile settled and the other still
    // fetching, the button waits for the second tile's event or the countdown.
    const bool loaded = largeShown ? large->Loaded : (!one || one->Loaded) && (!two || two->Loaded);
    if (loaded && CloseButton) CloseButton->SetActive(true);
}

void NewsScreen::HandleNewsButtonFinishedLoading() {
    CheckIfFullyLoaded();
}

void NewsScreen::DownloadAndLoadNews() {
    // Disabling the screen ends its routines, so it has to be active before the download starts.
    Object().SetActive(true);
    // On a first start, or without a player record, nothing is fetched: LoadNews works with the
    // texts already held and still emits its event.
    const bool firstStart = !Common::Utils::playerData || Common::Utils::playerData->TimesLoaded <= 1;
    if (firstStart) {
        LoadNews();
        return;
    }
    // One download at a time: a second call while one runs would only fetch the same files again.
    if (downloading) return;
    downloading = true;
    StartRoutine(DownloadNews());
}

engine::Routine NewsScreen::DownloadNews() {
    engine::Web* web = Services().web;
    const std::string host = NewsHost();
    if (!web || host.empty()) {
        engine::Log("News not fetched: the game has no news host");
        // Cleared before LoadNews, whose event may lead a listener to ask for the news again; a
        // flag still set would turn that call away.
        downloading = false;
        LoadNews();
        co_return;
    }
    std::unique_ptr<engine::WebRequest> order = web->Get(host + std::string(OrderPath), TextLimits);
    {
        // The condition refers to the local request, which stays alive across the wait because it
        // belongs to the routine.
        engine::WaitUntil answered{[&order] { return order->IsDone(); }};
        co_await answered;
    }
    if (order->Succeeded()) {
        std::unique_ptr<engine::WebRequest> items = web->Get(host + std::string(ItemsPath), TextLimits);
        engine::WaitUntil answered{[&items] { return items->IsDone(); }};
        co_await answered;
        // Both texts are replaced together and only when both requests succeeded, so a new order
        // is never paired with old items. After a failure the earlier pair stays in use.
        if (items->Succeeded()) {
            Common::Utils::newsItems = items->Text();
            Common::Utils::newsOrder = order->Text();
        } else {
            engine::Log("News items not fetched: " + items->Error());
        }
    } else {
        engine::Log("News order not fetched: " + order->Error());
    }
    order.reset();
    downloading = false;
    // Runs after success and failure alike, so whoever waits for NewsFinishedLoading gets an
    // answer either way.
    LoadNews();
}

void NewsScreen::LoadNews() {
    // Declared ahead of the tiles that refer to them, and alive until the banner has been chosen.
    NewsTile blank1, blank2, blankLarge;
    NewsTiles tiles{TileOrBlank(Tile(NewsButton1), blank1), TileOrBlank(Tile(NewsButton2), blank2),
                    TileOrBlank(Tile(NewsButtonLarge), blankLarge)};
    // Gives a blank large tile the same hidden starting state that Awake gives a real one.
    if (!Tile(NewsButtonLarge)) blankLarge.DoNotShow = true;

    const std::string& items = Common::Utils::newsItems;
    const std::string& order = Common::Utils::newsOrder;
    if (!items.empty() && !order.empty() && Common::Utils::playerData) {
        // ReadError is a std::runtime_error, so an unreadable order that raises it ends as a log
        // line, and the banner and the event below still follow.
        try {
            SelectNews(order, items, ValidInGameLinks, tiles, *Common::Utils::playerData);
        } catch (const std::exception& failure) {
            engine::Log(std::string("News not read: ") + failure.what());
        }
    }

    const NewsBanner banner =
        Common::Utils::playerData ? ChooseBanner(tiles, *Common::Utils::playerData) : NewsBanner{};
    if (TS_News) TS_News->SetSprite(banner.sprite);
    const bool allowed = Common::Utils::playerData && Common::Utils::playerData->AllowNewsPopup;
    // The window opens by itself only if the chosen news asks for it and the player's record still
    // allows it. The event goes out with false otherwise, also when there is no news or no record.
    NewsFinishedLoading.emit(banner.popupRequested && allowed);
}

}  // namespace Mox
