#pragma once
/// The battle's resource bar and in-game buttons: gold and crystal counts, the slot of the
/// level's map and the pieces of its relic, and the pictures of the pause and speed buttons. It
/// holds no game state of its own; the battle calls it whenever a shown value changes. The bar
/// waits above the screen until the opening flight ends, then drops in.

#include <array>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class GameUIScript : public engine::Component {
  public:
    /// The bar's width: survival counts gold and crystal only; a campaign level adds the map's
    /// slot, and once the map was found in an earlier attempt the relic's slot too.
    static constexpr float SurvivalWidth = 239;
    static constexpr float CampaignWidth = 290;
    static constexpr float RelicWidth = 341;
    static constexpr float Height = 58;
    static constexpr float SlideSeconds = 1;
    /// The coin and the crystal at rest, beside their counts.
    static constexpr float IconScale = 0.8f;

    engine::TextLabel* GoldLabel = nullptr;
    engine::TextLabel* GoldLabelOutline = nullptr;  // may be absent
    engine::TextLabel* CrystalLabel = nullptr;
    engine::TextLabel* CrystalLabelOutline = nullptr;  // may be absent
    engine::SceneObject* GoldIcon = nullptr;           // may be absent
    engine::SceneObject* CrystalIcon = nullptr;        // may be absent
    engine::SpriteRenderer* Background = nullptr;
    engine::SceneObject* Background_Right = nullptr;
    engine::SceneObject* Background_Map = nullptr;
    engine::SceneObject* Map = nullptr;
    engine::SceneObject* Background_Relic = nullptr;
    std::array<engine::SpriteRenderer*, 4> Relics{};  // the relic's pieces, first to fourth
    engine::SpriteRenderer* GameMenu_PauseButton = nullptr;
    engine::SpriteRenderer* GameMenu_SpeedButton = nullptr;
    engine::SceneObject* ResourcesBackground = nullptr;
    engine::SceneObject* MenuButtonsParent = nullptr;
    engine::ParticleSystem* GetMapEffect = nullptr;
    engine::ParticleSystem* GetRelicEffect = nullptr;

    bool animating = false;
    float animationCounter = 0;
    glm::vec3 hidePosition{-170, 250, 0};
    glm::vec3 showPosition{-170, 0, 0};

    /// A count that changes gives a short beat: its coin or crystal swells and shrinks back, and
    /// the number flushes warm for a gain or red for a spend, then fades back to white.
    static constexpr float BeatSeconds = 0.45f;
    static constexpr float BeatSwell = 0.2f;
    struct Beat {
        long long shown = -1;  // the count on show; -1 before the first
        float left = 0;        // seconds of the beat still to run
        bool gain = true;
    };
    Beat goldBeat, crystalBeat;

    /// Sizes the bar and shows the slots that this level uses.
    void SetupResourcesBar();
    /// Gives each relic piece its picture for a relic of the level's number of pieces.
    void SetupRelicUI();
    /// Shows the present gold, crystal, map and relic pieces.
    void UpdateLabels();
    void ShowResourceBar(bool animate);
    void HideResourceBar();
    void ShowMapEffect();
    void ShowRelicEffect();
    void UpdatePauseButtonSprite();
    void UpdateSpeedButtonSprite();
    /// Takes the bar and the in-game buttons away for good.
    void HideAllUI();

    void Start() override;
    void Update() override;

  private:
    void SetRelicActive(int index, bool active);
    static void Count(Beat& beat, long long value);
    static void Animate(Beat& beat, engine::TextLabel* label, engine::SceneObject* icon, glm::vec4 gainTint,
                        float dt);
};

}  // namespace Mox
