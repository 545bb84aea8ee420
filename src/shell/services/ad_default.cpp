/*
 * Swaps two pictures on a timer while showing and opens a link when one is tapped. Show and Hide
 * set which picture is active, and Update alternates them and asks the ad manager to try again.
 * Update also notes where a press began; OnPressed compares that with the release, and LateUpdate
 * forgets it afterwards.
 */
#include "shell/services/ad_default.h"

#include <cmath>

#include "core/utils_ads.h"
#include "core/utils_links.h"
#include "core/utils_persistent.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/screen_anchor.h"
#include "engine/time.h"
#include "shell/services/ad_manager.h"

namespace Mox {

// The bounds are exclusive: a press at 300 released at 310 is a tap, while one released at 315 is
// a drag. Without a recorded press there is no tap.
bool AdDefault::IsTap(float pressY, float releaseY) {
    if (pressY == NoPress) return false;
    float d = std::fabs(pressY) - std::fabs(releaseY);
    return d > -TapSlack && d < TapSlack;
}

void AdDefault::Awake() {
    for (auto* banner : {Banner_01, Banner_02})
        if (banner) banner->Clicked.connect(sigc::mem_fun(*this, &AdDefault::OnPressed));
    // Show may already have run by now; its picture must then stay on.
    if (!showing) {
        if (Banner_Blank) Banner_Blank->SetActive(false);
        if (Banner_01) Banner_01->Object().SetActive(false);
        if (Banner_02) Banner_02->Object().SetActive(false);
    }
    engine::Log(std::string("Default Ad Awake. Showing = ") + (showing ? "True" : "False"));
}

void AdDefault::Show() {
    engine::Log("Showing Default Ad");
    // A repeated call while showing changes nothing, so the picture in turn keeps its place.
    if (showing || !Common::Utils::ShowAds) return;
    showing = true;
    if (Banner_Blank) Banner_Blank->SetActive(false);
    if (Banner_01) Banner_01->Object().SetActive(true);
    if (Banner_02) Banner_02->Object().SetActive(false);
}

void AdDefault::Hide(bool showBlank) {
    showing = false;
    if (Banner_Blank) Banner_Blank->SetActive(showBlank);
    if (Banner_01) Banner_01->Object().SetActive(false);
    if (Banner_02) Banner_02->Object().SetActive(false);
}

void AdDefault::SetCamera(engine::Camera* camera) {
    if (Anchor) Anchor->ViewCamera = camera;
    if (Banner_01) Banner_01->TouchCamera = camera;
    if (Banner_02) Banner_02->TouchCamera = camera;
}

void AdDefault::Update() {
    // Keeps the height where the press began until the release clears it.
    if (engine::Input::PointerPressed() && mouseButtonDownY == NoPress)
        mouseButtonDownY = engine::Input::PointerPosition().y;
    if (!showing) return;
    cycleCounter += engine::Time::DeltaTime();
    if (cycleCounter < adCycleTime) return;
    // Subtracting instead of zeroing carries the overshoot: a swap at 30.02 s starts the next turn
    // at 0.02.
    cycleCounter -= adCycleTime;
    bool first = Banner_01 && Banner_01->Object().ActiveSelf();
    bool second = Banner_02 && Banner_02->Object().ActiveSelf();
    if (first) {
        Banner_02->Object().SetActive(true);
        Banner_01->Object().SetActive(false);
    } else if (second) {
        Banner_01->Object().SetActive(true);
        Banner_02->Object().SetActive(false);
    }
    // Each turn is also a retry for the service's banner, and RefreshAd ignores it while one is
    // showing.
    if (Common::Utils::adManager) Common::Utils::adManager->RefreshAd();
}

void AdDefault::LateUpdate() {
    // Cleared here and not in Update, so a click handled during this frame's Update can still read
    // the press height.
    if (engine::Input::PointerReleased()) mouseButtonDownY = NoPress;
}

void AdDefault::OnPressed(engine::Button& button) {
    if (!IsTap(mouseButtonDownY, engine::Input::PointerPosition().y)) return;
    Common::Utils::OpenURL("DefaultBannerAd", &button == Banner_01 ? linkURL01 : linkURL02);
}

}  // namespace Mox
