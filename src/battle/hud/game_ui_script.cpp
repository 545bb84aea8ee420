/*
 * Copies values from the shared game state into labels, sprites and active flags, and plays two
 * small animations of its own. UpdateLabels writes the counts and passes them to Count, which
 * starts a beat when a number changed; Update then runs the beats and the bar's slide frame by
 * frame. The setup and label methods read the game state without a check, so a level must exist
 * before they are called, while the button pictures fall back to their plain look without one.
 */
#include "battle/hud/game_ui_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_state.h"
#include "core/mathfx.h"
#include "core/utils_state.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "engine/time.h"

namespace Mox {

namespace Utils = Common::Utils;

namespace {

void SetBoth(engine::TextLabel* label, engine::TextLabel* outline, const std::string& text) {
    if (label) label->SetText(text);
    if (outline) outline->SetText(text);
}

// The flush of a count: gold gains glow gold, crystal gains glow crystal, and any spend glows red.
constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec4 GoldGain{1.0f, 0.91f, 0.54f, 1};
constexpr glm::vec4 CrystalGain{0.73f, 1.0f, 0.95f, 1};
constexpr glm::vec4 Spend{1.0f, 0.45f, 0.38f, 1};

void PlayEffect(engine::ParticleSystem* effect) {
    if (!effect) return;
    // The object is switched on before playing, so that an effect kept inactive until now can
    // show.
    effect->Object().SetActive(true);
    effect->Play();
}

}  // namespace

void GameUIScript::Start() {
    UpdateSpeedButtonSprite();
    HideResourceBar();
}

void GameUIScript::SetupResourcesBar() {
    const auto& level = *Utils::gameState;
    const bool survival = level.SurvivalMode;
    // Survival is tested first, so it gets 239 even with MapAlreadyCollected set. A campaign level
    // gets 341 with that flag and 290 without.
    const float width = survival ? SurvivalWidth : level.MapAlreadyCollected ? RelicWidth : CampaignWidth;
    if (Background) {
        Background->Size = {width, Height};
    }
    if (Background_Right) {
        const glm::vec3 at = Background_Right->LocalPosition();
        Background_Right->SetLocalPosition({width, at.y, at.z});
    }
    if (Background_Map) Background_Map->SetActive(!survival);
    // The relic's pieces lie in the shaft only once the map was found in an earlier attempt.
    if (Background_Relic) Background_Relic->SetActive(!survival && level.MapAlreadyCollected);
}

void GameUIScript::SetupRelicUI() {
    const auto& level = *Utils::gameState;
    if (!level.RelicMode) return;
    const int count = level.RelicCount;
    // The upper limit also keeps i inside the four Relics slots. With three pieces the first gets
    // the picture ending in 1of3.
    if (count < 2 || count > 4) return;
    for (int i = 0; i < count; ++i)
        if (Relics[i])
            Relics[i]->SetSprite("Interface_Status_Relic-" + std::to_string(i + 1) + "of" +
                                 std::to_string(count));
}

void GameUIScript::SetRelicActive(int index, bool active) {
    if (Relics[index]) Relics[index]->Object().SetActive(active);
}

void GameUIScript::UpdateLabels() {
    const auto& level = *Utils::gameState;
    // Gold can hold a fraction: 99.9 shows as 99. Count gets the floored value too, so a gain too
    // small to change the number starts no beat.
    const auto gold = static_cast<long long>(std::floor(level.Gold()));
    SetBoth(GoldLabel, GoldLabelOutline, std::to_string(gold));
    SetBoth(CrystalLabel, CrystalLabelOutline, std::to_string(level.Crystal()));
    Count(goldBeat, gold);
    Count(crystalBeat, level.Crystal());

    if (Map) Map->SetActive(level.MapAlreadyCollected || level.MapCollected);

    // A relic collected earlier takes this branch whatever the level's own piece flags say. If
    // neither branch applies, the slots keep the state they had.
    if (level.RelicAlreadyCollected || (level.RelicMode && level.RelicsCollected() == level.RelicCount)) {
        // The whole relic shows as one icon.
        if (Relics[0]) Relics[0]->SetSprite("Interface_Status_Relic_Active");
        SetRelicActive(0, true);
        for (int i = 1; i < 4; ++i)
            SetRelicActive(i, false);
    } else if (level.RelicMode) {
        const bool found[4] = {level.Relic1, level.Relic2, level.Relic3, level.Relic4};
        for (int i = 0; i < 4; ++i)
            SetRelicActive(i, found[i]);
    }
}

void GameUIScript::ShowResourceBar(bool animate) {
    if (!ResourcesBackground) return;
    if (!animate) {
        ResourcesBackground->SetLocalPosition(showPosition);
        return;
    }
    ResourcesBackground->SetLocalPosition(hidePosition);
    // From here Update moves the bar; this counter runs in seconds, not as a fraction.
    animationCounter = 0;
    animating = true;
}

void GameUIScript::HideResourceBar() {
    if (ResourcesBackground) ResourcesBackground->SetLocalPosition(hidePosition);
}

void GameUIScript::Count(Beat& beat, long long value) {
    const long long before = beat.shown;
    beat.shown = value;
    // The first value only replaces the -1, so the opening balance brings no beat.
    if (before < 0 || value == before) return;
    // A beat that is already past its swell turns back towards it, so that a quick run of kills
    // keeps the coin big instead of jumping back to its rest size at every one.
    const float done = beat.left > 0 ? 1 - beat.left / BeatSeconds : 0;
    // With 0.1125 s left, done is 0.75 and the smaller part 0.25, so left becomes 0.3375 s. The
    // sine is the same at 0.25 and 0.75, so the icon keeps its size and swells again. Before the
    // middle, left stays as it is.
    beat.left = BeatSeconds * (1 - std::min(done, 1 - done));
    beat.gain = value > before;
}

void GameUIScript::Animate(Beat& beat, engine::TextLabel* label, engine::SceneObject* icon,
                           glm::vec4 gainTint, float dt) {
    if (beat.left <= 0) return;
    // Stopping at 0 makes the last step run with done at 1, which brings the icon back to its rest
    // scale and the label to white.
    beat.left = std::max(0.0f, beat.left - dt);
    const float done = 1 - beat.left / BeatSeconds;
    // Half a sine wave: the scale goes from 0.8 up to 0.96 at the middle and back.
    if (icon) icon->SetLocalScale(IconScale * (1 + BeatSwell * std::sin(done * 3.14159265f)));
    if (label) {
        const glm::vec4 tint = beat.gain ? gainTint : Spend;
        label->Color = tint + (White - tint) * done;
    }
}

void GameUIScript::Update() {
    // The beats run on real time, so that a purchase made while the level is paused still answers.
    const float dt = engine::Time::UnscaledDeltaTime();
    Animate(goldBeat, GoldLabel, GoldIcon, GoldGain, dt);
    Animate(crystalBeat, CrystalLabel, CrystalIcon, CrystalGain, dt);
    // This return has to stay below the beats, which also play while the bar stands still.
    if (!animating || !ResourcesBackground) return;
    animationCounter += engine::Time::DeltaTime();
    if (animationCounter < SlideSeconds) {
        ResourcesBackground->SetLocalPosition(
            Common::Mathfx::Vector3Hermite(hidePosition, showPosition, animationCounter / SlideSeconds));
    } else {
        // The last frame usually oversteps the end, so the exact resting place is set here.
        ResourcesBackground->SetLocalPosition(showPosition);
        animating = false;
    }
}

void GameUIScript::ShowMapEffect() {
    PlayEffect(GetMapEffect);
}

void GameUIScript::ShowRelicEffect() {
    PlayEffect(GetRelicEffect);
}

void GameUIScript::UpdatePauseButtonSprite() {
    if (GameMenu_PauseButton)
        GameMenu_PauseButton->SetSprite(Utils::gameState && Utils::gameState->Paused
                                            ? "Interface_Button_Pause_Active"
                                            : "Interface_Button_Pause");
}

void GameUIScript::UpdateSpeedButtonSprite() {
    if (GameMenu_SpeedButton)
        GameMenu_SpeedButton->SetSprite(Utils::gameState && Utils::gameState->speedMode
                                            ? "Interface_Button_FF_Active"
                                            : "Interface_Button_FF");
}

void GameUIScript::HideAllUI() {
    if (ResourcesBackground) ResourcesBackground->SetActive(false);
    if (MenuButtonsParent) MenuButtonsParent->SetActive(false);
}

}  // namespace Mox
