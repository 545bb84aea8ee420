#pragma once
/// The menu's backdrop: sky, hills, grass, the distant castle the player has chosen, drifting
/// clouds, weather and a night sky. Each level page has its own look, and turning the page
/// cross-fades from the old look to the new one while the light on the castle and the clouds
/// changes with it.

#include <array>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class BackgroundStars;

class WeatherScript : public engine::Component {
  public:
    static constexpr int LookCount = 6;
    static constexpr float FadeSpeed = 1.75f;
    static constexpr float CloudSpeed = 5;
    static constexpr float CloudWrapX = 800;

    std::vector<engine::SpriteRenderer*> SpriteList1;
    std::vector<engine::SpriteRenderer*> SpriteList2;
    engine::SpriteRenderer* Sky1 = nullptr;
    engine::SpriteRenderer* Sky2 = nullptr;
    engine::SpriteRenderer* CastleSprite = nullptr;
    // The front grass and the hills dip and rise while the look changes.
    engine::SceneObject* Grass1 = nullptr;
    engine::SceneObject* Hills1 = nullptr;
    std::vector<engine::SpriteRenderer*> CloudSprites;
    engine::ParticleSystem* Weather_Sunray = nullptr;
    engine::ParticleSystem* Weather_Ember = nullptr;
    engine::ParticleSystem* Weather_Rain = nullptr;
    engine::ParticleSystem* Weather_SummerLeaves = nullptr;
    engine::ParticleSystem* Weather_AutumnLeaves = nullptr;
    engine::ParticleSystem* Weather_Snow = nullptr;
    engine::ParticleSystem* Weather_SnowStorm = nullptr;
    engine::ParticleSystem* Weather_Moonray = nullptr;
    engine::SceneObject* CloudGroup1 = nullptr;
    engine::SceneObject* CloudGroup2 = nullptr;
    BackgroundStars* backgroundStars = nullptr;

    glm::vec3 CloudVector{0, 0, 0};
    int currentIndex = 1;
    bool animate = false;
    float counter = 1;
    glm::vec4 alphaColor{1, 1, 1, 1};
    glm::vec4 castleTint_Start{1, 1, 1, 1}, castleTint_End{1, 1, 1, 1};
    glm::vec4 cloudTint_Start{1, 1, 1, 1}, cloudTint_End{1, 1, 1, 1};

    void ChangeWeather(bool animateChange, int index);
    void ShowWeatherEffectAndSetTint(int index);
    void UpdateAlphaAndTint();
    void UpdateCastleSprite();
    void PlayEffect(engine::ParticleSystem* effect);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    std::array<engine::ParticleSystem*, 8> Effects() const;
    void StartCrossFade();
};
