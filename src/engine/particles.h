#pragma once
/// Particle effects: bursts and streams of small sprites that fly, fall, spin, shrink and fade.
/// Effects are described in the build's effect tables by name and played by a ParticleSystem in
/// scaled time, so they freeze with the game. An effect is one or more emitters played together,
/// each with its own sprites, colours and timing: fast sparks over slow smoke, say.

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
    glm::vec2 offset{0, 0};               // ... of this point, away from the effect's centre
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
    float delay = 0;         // seconds after the effect starts before this emitter does
};

/// One named effect: its emitters, drawn in order, the first at the back.
struct ParticleEffect {
    std::vector<ParticleSettings> emitters;
};

/// Every effect table of the build, by name.
class EffectLibrary {
  public:
    static EffectLibrary& Instance();
    /// Reads every "*.toml" in the folder. False, with log lines, when a table is malformed.
    bool Load(const std::string& folder);
    /// A missing effect is logged once and gives null.
    const ParticleEffect* Find(std::string_view name);
    std::vector<std::string> Names() const;

    /// Reads one effect from text: either one emitter's keys at the top level, or an
    /// [[emitter]] table for each emitter. False with a reason.
    static bool Parse(std::string_view text, ParticleEffect& out, std::string& error);
    /// Reads text that must hold a single emitter.
    static bool Parse(std::string_view text, ParticleSettings& out, std::string& error);

  private:
    std::unordered_map<std::string, ParticleEffect> effects;
};

/// Plays an effect on its object. The first emitter is Settings, the one that code tints or
/// widens to suit what the effect came from; Layers are the emitters played beside it, each on
/// its own clock, drawn in front of it in order.
class ParticleSystem : public Drawable {
  public:
    ParticleSettings Settings;
    std::vector<ParticleSettings> Layers;
    /// Plays when the object becomes active.
    bool PlayOnEnable = true;

    /// Takes the emitters of a named effect.
    bool UseEffect(std::string_view name);
    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    void Clear();
    /// Releases particles from the first emitter now.
    void Emit(int count) { Emit(0, count); }
    /// Emitting, waiting to emit, or particles still alive.
    bool IsAlive() const;
    std::size_t ParticleCount() const;
    /// For a game played where nothing is ever drawn: particles are born, age and die as they
    /// would on a screen, drawing the same random numbers, so that whether an effect is alive and
    /// how many particles it has stay the same, but where they fly is not worked out. Set before
    /// anything plays; a picture taken after it would show particles where they were born.
    static void SetUnseen(bool unseen);

    void OnEnable() override;
    void Update() override;
    void Draw(DrawContext& context) override;

  private:
    struct Particle {
        glm::vec2 position, velocity;
        float age, life, size, rotation, spin;
        int sprite;
    };
    /// What one emitter has going: its particles and its clock.
    struct Run {
        std::vector<Particle> particles;
        bool emitting = false;
        bool started = false;  // its delay is over and its burst released
        float elapsed = 0;
        float owed = 0;
    };
    const ParticleSettings& Layer(std::size_t i) const { return i == 0 ? Settings : Layers[i - 1]; }
    std::size_t LayerCount() const { return 1 + Layers.size(); }
    void Emit(std::size_t layer, int count);
    void Advance(std::size_t layer, float dt);
    void Draw(DrawContext& context, std::size_t layer);

    Random random;
    std::vector<Run> runs;
};

}  // namespace engine
