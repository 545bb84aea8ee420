/*
 * Animates a panel's scale and its blocker's alpha from one value, scale, which Show and Hide set
 * up and Update moves on real time. Listeners hear of the end of an animation through events. The
 * windows also enter themselves in a shared list between Awake and OnDestroy, and DeepestCover
 * reads their scales from it.
 */
#include "shell/widgets/popup_dialog.h"

#include <algorithm>
#include <vector>

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "shell/services/game_audio_manager.h"

namespace Mox {
namespace {

/// Every window alive in the loaded scenes, so that DeepestCover can look over them.
std::vector<const PopupDialog*>& LiveWindows() {
    // The list holds plain pointers and owns no window, so a window must leave it before it dies.
    static std::vector<const PopupDialog*> windows;
    return windows;
}

}  // namespace

float PopupDialog::DeepestCover(float minHeight) {
    float cover = 0;
    for (const PopupDialog* window : LiveWindows()) {
        // IsActive is false without a MainBackground, so the pointer can be used after it. The
        // second test drops a panel that is switched on under a hidden parent.
        if (!window->IsActive() || !window->MainBackground->ActiveInHierarchy()) continue;
        if (minHeight > 0) {
            const auto* look = window->MainBackground->GetComponent<engine::SpriteRenderer>();
            // A panel without a sprite has no height to compare and is left out when a least
            // height is asked for.
            if (!look || look->Size.y < minHeight) continue;
        }
        cover = std::max(cover, window->scale);
    }
    // Update leaves scale slightly above 1 when the last step of a grow overshoots, hence the
    // clamp.
    return std::clamp(cover, 0.0f, 1.0f);
}

void PopupDialog::OnDestroy() {
    auto& windows = LiveWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void PopupDialog::Awake() {
    LiveWindows().push_back(this);
    // Windows are laid out centred across the screen whatever the builder put in x.
    glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, at.y, at.z});
}

void PopupDialog::Start() {
    lastRealtime = engine::Time::RealtimeSinceStartup();
}

void PopupDialog::Show(bool animate, float showDelay) {
    if (animate) {
        delay = showDelay;
        animating = true;
        scale = 0;
        SetScale(0, 0, 0);
        SetBlockerAlpha(0);
        PlayMenuEffect(GameAudioManager::MenuSoundEffect::WindowOpen);
    } else {
        animating = false;
        scale = 1;
        SetScale(1, 1, 1);
        SetBlockerAlpha(BlockingAlpha);
    }
    growing = true;
    // The panel becomes active even while a delay is running, so IsActive is already true with the
    // window still at scale 0.
    SetShown(true);
    // The first animated frame must not count the time the popup spent idle.
    lastRealtime = engine::Time::RealtimeSinceStartup();
}

void PopupDialog::Hide(bool animate) {
    if (animate) {
        // A close always shrinks from full size, even from a window that was not open.
        animating = true;
        growing = false;
        scale = 1;
        SetScale(1, 1, 1);
        SetBlockerAlpha(BlockingAlpha);
        SetShown(true);
        PlayMenuEffect(GameAudioManager::MenuSoundEffect::WindowClose);
    } else {
        animating = false;
        growing = false;
        scale = 0;
        SetScale(0, 0, 0);
        SetBlockerAlpha(0);
        SetShown(false);
    }
}

bool PopupDialog::IsActive() const {
    return MainBackground && MainBackground->ActiveSelf();
}

void PopupDialog::Update() {
    double now = engine::Time::RealtimeSinceStartup();
    deltaTime = static_cast<float>(now - lastRealtime);
    lastRealtime = now;
    if (!animating) return;
    // The delay holds back the whole animation. The frame that uses it up does not grow the window
    // yet; the next one does.
    if (delay > 0) {
        delay -= deltaTime;
        return;
    }
    // At the default speed of 4, a frame of 0.016 s adds 0.064, so the window needs 16 such frames
    // to reach full size.
    float step = deltaTime * PopupSpeed;
    if (growing) {
        scale += step;
        if (scale >= 1) {
            SetScale(1, 1, 1);
            // Cleared before the event is raised, so that a listener calling Show or Hide from it
            // can start a new animation.
            animating = false;
            SetBlockerAlpha(BlockingAlpha);
            FinishedAnimating.emit();
            return;
        }
    } else {
        scale -= step;
        if (scale <= 0) {
            SetShown(false);
            animating = false;
            FinishedAnimating.emit();
            PopupClosed.emit();
            return;
        }
    }
    SetScale(scale, scale, 1);
    SetBlockerAlpha(scale * BlockingAlpha);
}

void PopupDialog::SetScale(float x, float y, float z) {
    if (MainBackground) MainBackground->SetLocalScale({x, y, z});
}

void PopupDialog::SetBlockerAlpha(float alpha) {
    if (BlockingBackground) BlockingBackground->Color = {0, 0, 0, alpha};
}

void PopupDialog::SetShown(bool shown) {
    if (MainBackground) MainBackground->SetActive(shown);
    if (BlockingBackground) BlockingBackground->Object().SetActive(shown);
}

}  // namespace Mox
