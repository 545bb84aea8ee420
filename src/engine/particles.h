#pragma once
/// Particle effects: bursts and streams of small sprites that fly, fall, spin, shrink and fade.
/// Effects are described in the build's effect tables by name and played by a ParticleSystem in
/// scaled time, so they freeze with the game.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/drawable.h"
#include "engine/random.h"

namespace engine {

struct ParticleSettings {
    std::vector<std::string> sprites;  // one is picked at random for each particle
    int burst = 0;                     // particles released at once when played
    float rate = 0;                    // particles a second while playing
    float duration = 0.5f;             // seconds of emission
    bool loop = false;
    float lifeMin = 0.5f, lifeMax = 1.0f;
    float speedMin = 50, speedMax = 150;  // design units a second
    float direction = 90, spread = 360;   // degrees
    float radius = 0;                     // particles start within this distance
    glm::vec2 gravity{0, 0};
    float drag = 0;                            // share of speed lost a second
    float sizeStart = 1, sizeEnd = 1;          // scale of the sprite
    float sizeJitter = 0;                      // ± share of the size, per particle
    float spinMin = 0, spinMax = 0;            // degrees a second
    float rotationMin = 0, rotationMax = 360;  // degrees at birth; flames want to stand upright
    bool align = false;                        // the sprite's x axis follows its flight, as sparks do
    glm::vec4 colorStart{1, 1, 1, 1}, colorEnd{1, 1, 1, 0};
    bool additive = false;   // adds light instead of covering
    bool worldSpace = true;  // particles stay where they were released
};

/// Every effect table of the build, by name.
class EffectLibrary {
  public:
    static EffectLibrary& Instance();
    /// Reads every "*.toml" in the folder. False, with log lines, when a table is malformed.
    bool Load(const std::string& folder);
    /// A missing effect is logged once and gives null.
    const ParticleSettings* Find(std::string_view name);
    std::vector<std::string> Names() const;

    /// Reads one table from text; false with a reason.
    static bool Parse(std::string_view text, ParticleSettings& out, std::string& error);

  private:
    std::unordered_map<std::string, ParticleSettings> effects;
};

class ParticleSystem : public Drawable {
  public:
    ParticleSettings Settings;
    /// Plays when the object becomes active.
    bool PlayOnEnable = true;

    /// Takes the settings of a named effect.
    bool UseEffect(std::string_view name);
    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    /// Emitting, or particles still alive.
    bool IsAlive() const { return emitting || !particles.empty(); }
    std::size_t ParticleCount() const { return particles.size(); }

    void OnEnable() override;
    void Update() override;
    void Draw(DrawContext& context) override;

  private:
    struct Particle {
        glm::vec2 position, velocity;
        float age, life, size, rotation, spin;
        int sprite;
    };
    Random random;
    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

}  // namespace engine
