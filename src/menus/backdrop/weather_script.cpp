/*
 * Switches the menu's backdrop between looks and keeps its clouds drifting. ChangeWeather picks
 * the effects and tints, copies the old sprites to overlays if the change is to fade, then gives
 * the base sprites their new names. From there counter drives the fade: Update lowers it from 1 to
 * 0, and UpdateAlphaAndTint derives the overlays' alpha, the height of grass and hills, and the
 * tints from it. The castle's sprite follows the selected castle, apart from the look.
 */
#include "menus/backdrop/weather_script.h"

#include <algorithm>

#include "core/mathfx.h"
#include "core/utils_castle.h"
#include "core/utils_colours.h"
#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "shell/widgets/background_stars.h"
#include "shell/widgets/cloud_drift.h"

namespace Utils = Mox::Common::Utils;

namespace {

// Where the grass and the hills rest; at the start of a cross-fade they sit a few units lower.
constexpr float GrassRestY = -615, GrassLowY = -622;
constexpr float HillsRestY = -256, HillsLowY = -263;

// Sprites of one family differ in their last character only, so a name ending in 1 ends in 4 for
// digit 4. The digit must lie between 0 and 9, as it is added to the character '0'.
std::string WithLastDigit(const std::string& name, int digit) {
    if (name.empty()) return name;
    std::string renamed = name;
    renamed.back() = static_cast<char>('0' + digit);
    return renamed;
}

// The weight belongs to the start colour, since counter runs downwards: t = 1 gives start, 0.25 a
// quarter of start and three quarters of end, 0 gives end.
glm::vec4 Blend(glm::vec4 end, glm::vec4 start, float t) {
    return end + (start - end) * t;
}

}  // namespace

// Start switches off and ShowWeatherEffectAndSetTint stops whatever is listed here; an effect left
// out would play on under the next look.
std::array<engine::ParticleSystem*, 8> WeatherScript::Effects() const {
    return {Weather_Sunray,       Weather_Ember, Weather_Rain,      Weather_SummerLeaves,
            Weather_AutumnLeaves, Weather_Snow,  Weather_SnowStorm, Weather_Moonray};
}

void WeatherScript::Awake() {
    Utils::SelectedCastleChanged.connect(sigc::mem_fun(*this, &WeatherScript::UpdateCastleSprite));
}

void WeatherScript::Start() {
    for (engine::ParticleSystem* effect : Effects())
        if (effect != nullptr) effect->Object().SetActive(false);
    UpdateCastleSprite();
}

void WeatherScript::UpdateCastleSprite() {
    if (CastleSprite == nullptr) return;
    CastleSprite->SetSprite(WithLastDigit(CastleSprite->SpriteName(), Utils::GetSelectedCastle()));
}

void WeatherScript::PlayEffect(engine::ParticleSystem* effect) {
    if (effect == nullptr) return;
    if (!effect->Object().ActiveSelf()) effect->Object().SetActive(true);
    effect->Play();
}

void WeatherScript::ChangeWeather(bool animateChange, int index) {
    // Must come before the tints are next written: it takes the present colours as the start of
    // the blend, so a page turned in the middle of a fade goes on from the colour on screen.
    ShowWeatherEffectAndSetTint(index);
    bool crossFade = false;
    if (index != currentIndex) {
        currentIndex = index;
        animate = animateChange;
        crossFade = animateChange;
    } else {
        // Asking again for the current look restarts a fade that is still running; with none
        // running, the look is simply set at rest.
        crossFade = animate;
    }
    // A counter of 0 makes the call below hide the overlays, put the tints at their end values and
    // clear animate at once.
    if (crossFade)
        StartCrossFade();
    else
        counter = 0;
    UpdateAlphaAndTint();
    // The base sprites change only after StartCrossFade has copied their old names; the other way
    // round, the overlays would show the new look and nothing would seem to fade.
    if (Sky1 != nullptr) Sky1->SetSprite("Background_Sky-0" + std::to_string(index));
    for (engine::SpriteRenderer* sprite : SpriteList1)
        if (sprite != nullptr) sprite->SetSprite(WithLastDigit(sprite->SpriteName(), index));
}

// The overlay copies take the old look, to fade out over the new one.
void WeatherScript::StartCrossFade() {
    counter = 1;
    for (std::size_t i = 0; i < SpriteList1.size() && i < SpriteList2.size(); ++i) {
        if (SpriteList1[i] == nullptr || SpriteList2[i] == nullptr) continue;
        SpriteList2[i]->SetSprite(SpriteList1[i]->SpriteName());
        SpriteList2[i]->Object().SetActive(true);
    }
    if (Sky1 != nullptr && Sky2 != nullptr) {
        Sky2->SetSprite(Sky1->SpriteName());
        Sky2->Object().SetActive(true);
    }
}

void WeatherScript::ShowWeatherEffectAndSetTint(int index) {
    for (engine::ParticleSystem* effect : Effects())
        if (effect != nullptr) effect->Stop();
    if (CastleSprite != nullptr) castleTint_Start = CastleSprite->Color;
    castleTint_End = Utils::GetChapterTint(index, true);
    // The first cloud speaks for the whole list, because UpdateAlphaAndTint gives all clouds the
    // same colour.
    if (!CloudSprites.empty() && CloudSprites[0] != nullptr) cloudTint_Start = CloudSprites[0]->Color;
    cloudTint_End = Utils::GetCloudTint(index);
    switch (index) {
        case 0:
            PlayEffect(Weather_Ember);
            break;
        case 1:
            PlayEffect(Weather_Sunray);
            PlayEffect(Weather_SummerLeaves);
            break;
        case 2:
            PlayEffect(Weather_AutumnLeaves);
            break;
        case 3:
            PlayEffect(Weather_Snow);
            break;
        case 4:
            PlayEffect(Weather_SnowStorm);
            PlayEffect(Weather_Rain);
            break;
        case 5:
            PlayEffect(Weather_Moonray);
            break;
        default:
            // The old effects are stopped and the new tints taken by this point, even for an
            // unknown look.
            return;  // an unknown look plays nothing and leaves the stars
    }
    if (backgroundStars == nullptr) return;
    if (index == 5)
        backgroundStars->FadeIn();
    else
        backgroundStars->FadeOut();
}

void WeatherScript::UpdateAlphaAndTint() {
    auto place = [](engine::SceneObject* object, float y, float z) {
        if (object != nullptr) object->SetLocalPosition({0, y, z});
    };
    if (counter > 0) {
        alphaColor.a = counter;
        if (Sky2 != nullptr) Sky2->Color = alphaColor;
        for (engine::SpriteRenderer* sprite : SpriteList2)
            if (sprite != nullptr) sprite->Color = alphaColor;
        // With counter starting at 1, the blend argument starts near 0.67 and falls to 0, which is
        // the rest height.
        place(Grass1, Mox::Common::Mathfx::Hermite(GrassRestY, GrassLowY, counter / 1.5f), -1);
        place(Hills1, Mox::Common::Mathfx::Hermite(HillsRestY, HillsLowY, counter / 1.5f), 0.1f);
    } else {
        // Reached once the fade has run out, or straight away for a change without one. Clearing
        // animate keeps Update from calling here every frame.
        if (Sky2 != nullptr) Sky2->Object().SetActive(false);
        for (engine::SpriteRenderer* sprite : SpriteList2)
            if (sprite != nullptr) sprite->Object().SetActive(false);
        place(Grass1, GrassRestY, -1);
        place(Hills1, HillsRestY, 0.1f);
        animate = false;
    }
    // The last step usually takes counter below 0, for example from 0.01 to -0.018 at 0.016 s a
    // frame; the clamp keeps the tints from running past their end colour.
    const float t = std::clamp(counter, 0.0f, 1.0f);
    if (CastleSprite != nullptr) CastleSprite->Color = Blend(castleTint_End, castleTint_Start, t);
    for (engine::SpriteRenderer* cloud : CloudSprites)
        if (cloud != nullptr) cloud->Color = Blend(cloudTint_End, cloudTint_Start, t);
}

void WeatherScript::Update() {
    const float dt = engine::Time::DeltaTime();
    if (animate) {
        // At a FadeSpeed of 1.75 a full fade takes 1 / 1.75, or about 0.57 s.
        counter -= FadeSpeed * dt;
        UpdateAlphaAndTint();
    }
    CloudVector = {CloudSpeed * dt, 0, 0};
    Mox::DriftClouds(CloudGroup1, CloudGroup2, CloudVector, CloudWrapX);
}
