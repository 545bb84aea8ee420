#include "menus/news/news_button.h"

#include <memory>
#include <optional>

#include "core/utils_languages.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprites.h"
#include "menus/news/news_picture.h"
#include "shell/services/app_services.h"

namespace Mox {

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

void NewsButton::Show(bool forceRefresh) {
    if (currentlyLoading || (Loaded && !forceRefresh)) return;
    if (DoNotShow) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    if (!HasValidItem()) {
        ShowDefault();
        Loaded = true;
        NewsButtonFinishedLoading.emit();
        return;
    }
    if (forceRefresh || !DownloadedNews) {
        SetActive(LoadingImage, true);
        SetActive(DefaultNews, false);
        LoadNews();
        return;
    }
    SetActive(LoadingImage, false);
    SetActive(DefaultNews, false);
    SetActive(DownloadedNews, true);
}

const Common::NewsItem& NewsButton::GetNewsItem() const {
    return HasValidItem() ? *newsItem : defaultNewsItem;
}

void NewsButton::LoadNews() {
    currentlyLoading = true;
    StartRoutine(FetchPicture());
}

void NewsButton::OnDisable() {
    // A tile that goes out of sight drops its download with its routine; it must not stay marked
    // as loading, or no later showing would fetch the picture again.
    currentlyLoading = false;
}

engine::Routine NewsButton::FetchPicture() {
    if (!HasValidItem()) {
        currentlyLoading = false;
        co_return;
    }
    const NewsPictureRegion region = RegionFor(newsItem->LargeAd, CurrentSpriteSet());
    const std::string address =
        NewsPictureAddress(*newsItem, CurrentSpriteSet(), Common::Utils::GetCurrentLanguageCode());
    engine::Log("Loading News Image: " + address);

    engine::Web* web = Services().web;
    std::unique_ptr<engine::WebRequest> request = web ? web->Get(address, PictureLimits) : nullptr;
    if (request) {
        engine::WaitUntil answered{[&request] { return request->IsDone(); }};
        co_await answered;
    }

    std::string error;
    std::optional<engine::Picture> shown;
    if (!request) {
        error = "the game has no web service";
    } else if (!request->Succeeded()) {
        error = request->Error();
    } else if (!Services().pictures) {
        error = "the game has no picture decoder";
    } else if (auto picture = Services().pictures->Decode(request->Bytes()); !picture) {
        error = "the picture could not be read";
    } else if (shown = CutRegion(*picture, region); !shown) {
        error = "the picture is " + Size(picture->width, picture->height) + ", smaller than its tile's " +
                Size(region.width, region.height);
    }
    request.reset();
    currentlyLoading = false;

    if (!shown) {
        // The tile falls back to its built-in item, for this showing and for taps, until the next
        // selection; it does not count as settled, so the close button waits for its countdown.
        newsItem.reset();
        ShowDefault();
        engine::Log("Failed to load news image. " + error);
        co_return;
    }
    ShowPicture(*shown, region.pixelsPerUnit);
    SetActive(LoadingImage, false);
    Loaded = true;
    NewsButtonFinishedLoading.emit();
}

void NewsButton::ShowDefault() {
    SetActive(LoadingImage, false);
    SetActive(DefaultNews, true);
    SetActive(DownloadedNews, false);
}

void NewsButton::ShowPicture(const engine::Picture& region, float pixelsPerUnit) {
    // A reload replaces the earlier picture rather than stacking a second one under it.
    if (DownloadedNews) engine::Destroy(*DownloadedNews);
    engine::SceneObject* parent = DefaultNews ? DefaultNews->Parent() : &Object();
    engine::SceneObject& picture = Object().GetScene().Create("DownloadedNews", parent);
    if (DefaultNews) picture.SetLocalPosition(DefaultNews->LocalPosition());
    picture.SetLocalScale(1);
    if (DrawPicture) DrawPicture(picture, region, pixelsPerUnit);
    DownloadedNews = &picture;
    picture.SetActive(true);
}

std::string NewsButton::CurrentSpriteSet() const {
    return SpriteSet.empty() ? engine::SpriteLibrary::Instance().Set() : SpriteSet;
}

}  // namespace Mox
