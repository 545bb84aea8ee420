/*
 * Reads particle effects from TOML and plays them. EffectLibrary parses each table into a list of
 * emitter settings, UseEffect copies one of those lists into a ParticleSystem, Play starts a clock
 * for each emitter, Update emits and moves particles, and Draw turns the live ones into quads.
 * runs is parallel to the layers, index 0 being Settings, so it is resized or bounds-checked
 * before it is indexed. Random numbers are drawn in the same order whether or not the particles
 * are to be seen, which keeps both modes in step.
 */
#include "engine/particles.h"

#include <toml++/toml.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <sstream>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/sprites.h"
#include "engine/time.h"

namespace engine {

EffectLibrary& EffectLibrary::Instance() {
    static EffectLibrary library;
    return library;
}

namespace {

/// Reads one emitter's keys from a table; false with a reason.
bool ParseEmitter(const toml::table& t, ParticleSettings& s, std::string& error) {
    // A misspelt key fails the table instead of being dropped silently, so a new setting has to be
    // added here as well as read below.
    static const char* known[] = {
        "sprites",   "burst",    "rate",        "duration", "loop",  "life",        "speed", "direction",
        "spread",    "radius",   "gravity",     "drag",     "size",  "size_jitter", "spin",  "color_start",
        "color_end", "additive", "world_space", "rotation", "align", "delay",       "offset"};
    for (auto& entry : t) {
        std::string_view key = entry.first.str();
        if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
            error = "unknown key " + std::string(key);
            return false;
        }
    }
    // An array of two sets both ends and a lone number sets them alike: life = 2 means 2 to 2, and
    // gravity = 5 means (5, 5). A missing key or an array of another length leaves the defaults
    // standing.
    auto pair = [&](const char* key, float& a, float& b) {
        if (auto* arr = t[key].as_array(); arr && arr->size() == 2) {
            a = arr->get(0)->value<double>().value_or(a);
            b = arr->get(1)->value<double>().value_or(b);
        } else if (auto v = t[key].value<double>()) {
            a = b = static_cast<float>(*v);
        }
    };
    // Three components leave the default alpha alone, so a color_end given as plain RGB still
    // fades to 0. A component that is not a number counts as 1.
    auto colour = [&](const char* key, glm::vec4& c) {
        if (auto* arr = t[key].as_array(); arr && (arr->size() == 4 || arr->size() == 3))
            for (std::size_t i = 0; i < arr->size(); ++i)
                c[static_cast<int>(i)] = arr->get(i)->value<double>().value_or(1);
    };
    if (auto* arr = t["sprites"].as_array())
        for (auto& v : *arr)
            if (auto name = v.value<std::string>()) s.sprites.push_back(*name);
    if (s.sprites.empty()) {
        error = "an emitter needs at least one sprite";
        return false;
    }
    // Each fallback is the field's own default, so a table needs to name only what differs from
    // ParticleSettings.
    s.burst = t["burst"].value_or(s.burst);
    s.rate = t["rate"].value_or(s.rate);
    s.duration = t["duration"].value_or(s.duration);
    s.loop = t["loop"].value_or(s.loop);
    pair("life", s.lifeMin, s.lifeMax);
    pair("speed", s.speedMin, s.speedMax);
    s.direction = t["direction"].value_or(s.direction);
    s.spread = t["spread"].value_or(s.spread);
    s.radius = t["radius"].value_or(s.radius);
    pair("gravity", s.gravity.x, s.gravity.y);
    pair("offset", s.offset.x, s.offset.y);
    s.drag = t["drag"].value_or(s.drag);
    // Unlike life or speed this pair is no random range: it is the scale at birth and at death, so
    // [1, 0] shrinks a particle away.
    pair("size", s.sizeStart, s.sizeEnd);
    s.sizeJitter = t["size_jitter"].value_or(s.sizeJitter);
    pair("spin", s.spinMin, s.spinMax);
    pair("rotation", s.rotationMin, s.rotationMax);
    s.align = t["align"].value_or(s.align);
    colour("color_start", s.colorStart);
    colour("color_end", s.colorEnd);
    s.additive = t["additive"].value_or(s.additive);
    s.worldSpace = t["world_space"].value_or(s.worldSpace);
    s.delay = t["delay"].value_or(s.delay);
    // Refuses a lone life = 0 and a reversed pair such as [2, 1].
    if (s.lifeMax <= 0 || s.lifeMin > s.lifeMax) {
        error = "life must be a positive range";
        return false;
    }
    if (s.delay < 0) {
        error = "delay cannot be negative";
        return false;
    }
    return true;
}

}  // namespace

// The presence of an "emitter" key decides between the two layouts. After a failure out may be
// empty or hold only the emitters read so far, so it is to be used only when the result is true.
bool EffectLibrary::Parse(std::string_view text, ParticleEffect& out, std::string& error) {
    toml::table t;
    try {
        t = toml::parse(text);
    } catch (const toml::parse_error& e) {
        error = std::string(e.description());
        return false;
    }
    out.emitters.clear();
    const toml::node* list = t.get("emitter");
    if (list == nullptr) {
        ParticleSettings single;
        if (!ParseEmitter(t, single, error)) return false;
        out.emitters.push_back(std::move(single));
        return true;
    }
    // A layered effect is nothing but its emitters: a key beside them would be silently unused.
    if (t.size() != 1) {
        error = "keys beside [[emitter]] tables belong inside one";
        return false;
    }
    const toml::array* tables = list->as_array();
    // Refusing an empty list means a successful parse yields at least one emitter, which UseEffect
    // relies on. The table check also makes the as_table() result below valid to dereference.
    if (tables == nullptr || tables->empty() || !tables->is_array_of_tables()) {
        error = "emitter must be a list of [[emitter]] tables";
        return false;
    }
    for (std::size_t i = 0; i < tables->size(); ++i) {
        ParticleSettings s;
        if (!ParseEmitter(*tables->get(i)->as_table(), s, error)) {
            error = "emitter " + std::to_string(i + 1) + ": " + error;
            return false;
        }
        out.emitters.push_back(std::move(s));
    }
    return true;
}

// Works on a local effect, so out is untouched when parsing fails or several emitters are found.
bool EffectLibrary::Parse(std::string_view text, ParticleSettings& out, std::string& error) {
    ParticleEffect effect;
    if (!Parse(text, effect, error)) return false;
    if (effect.emitters.size() != 1) {
        error = "expected a single emitter";
        return false;
    }
    out = std::move(effect.emitters.front());
    return true;
}

// Replaces the whole library, so pointers handed out by Find before this call no longer hold. A
// malformed table is logged and left out while the others still load. The file's stem becomes the
// effect's name: sparks.toml is found as "sparks".
bool EffectLibrary::Load(const std::string& folder) {
    effects.clear();
    std::error_code ec;
    bool ok = true;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".toml") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ParticleEffect settings;
        std::string error;
        if (!Parse(text.str(), settings, error)) {
            LogError(entry.path().string() + ": " + error);
            ok = false;
            continue;
        }
        effects[entry.path().stem().string()] = std::move(settings);
    }
    return ok;
}

// The pointer leads into the map and stays good until the next Load.
const ParticleEffect* EffectLibrary::Find(std::string_view name) {
    auto it = effects.find(std::string(name));
    if (it != effects.end()) return &it->second;
    LogOnce("missing effect " + std::string(name));
    return nullptr;
}

std::vector<std::string> EffectLibrary::Names() const {
    std::vector<std::string> names;
    for (auto& [name, s] : effects)
        names.push_back(name);
    // The map has no order of its own; sorting gives the same list each time.
    std::sort(names.begin(), names.end());
    return names;
}

// The settings are copied, so tinting them later does not alter the library. An unknown name
// leaves the current emitters as they were, and a found one still has to be started with Play.
bool ParticleSystem::UseEffect(std::string_view name) {
    const ParticleEffect* found = EffectLibrary::Instance().Find(name);
    if (!found) return false;
    Settings = found->emitters.front();
    Layers.assign(found->emitters.begin() + 1, found->emitters.end());
    return true;
}

namespace {
// Shared by all particle systems, not kept for each one.
bool unseenParticles = false;
}  // namespace

void ParticleSystem::SetUnseen(bool unseen) {
    unseenParticles = unseen;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (PlayOnEnable) Play();
}

// Restarts the clocks but keeps particles still in flight, so playing again adds to what is
// already there.
void ParticleSystem::Play() {
    runs.resize(LayerCount());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run& run = runs[i];
        run.emitting = true;
        run.started = false;
        run.elapsed = 0;
        run.owed = 0;
        // An emitter without a delay bursts at once, so a burst played and drawn in the same
        // frame is already there.
        if (Layer(i).delay <= 0) {
            // Marked as started so that Advance does not release the burst a second time.
            run.started = true;
            Emit(i, Layer(i).burst);
        }
    }
}

// An emitter still waiting out its delay is cancelled too, since its clock runs only while
// emitting is set.
void ParticleSystem::Stop() {
    for (Run& run : runs)
        run.emitting = false;
}

// Leaves the emitting flags alone: an effect that is still playing fills up again.
void ParticleSystem::Clear() {
    for (Run& run : runs)
        run.particles.clear();
}

// Play sets emitting before any delay has passed, so a waiting effect counts as alive even with no
// particles. A looping one stays alive until Stop.
bool ParticleSystem::IsAlive() const {
    return std::any_of(runs.begin(), runs.end(),
                       [](const Run& run) { return run.emitting || !run.particles.empty(); });
}

std::size_t ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const Run& run : runs)
        count += run.particles.size();
    return count;
}

void ParticleSystem::Emit(std::size_t layer, int count) {
    if (layer >= LayerCount()) return;
    // Lets particles be released before any Play. A run made here is not emitting, so its
    // particles simply live out their time.
    runs.resize(LayerCount());
    const ParticleSettings& s = Layer(layer);
    if (s.sprites.empty()) return;
    auto& particles = runs[layer].particles;
    // In world space the object's position is fixed into the particle at birth; otherwise
    // positions are relative to the object and Draw applies its transform.
    glm::vec2 origin = (s.worldSpace ? glm::vec2(Object().Position()) : glm::vec2(0, 0)) + s.offset;
    for (int i = 0; i < count; ++i) {
        // Half the spread falls on each side: direction 90 with spread 60 gives angles from 60 to
        // 120 degrees.
        float angle = glm::radians(s.direction + random.Range(-s.spread / 2, s.spread / 2));
        float speed = random.Range(s.speedMin, s.speedMax);
        // The square root spreads particles evenly over the disc. A draw of 0.25 gives half the
        // radius, and that inner circle holds a quarter of the area; without the root they would
        // crowd the centre.
        float r = s.radius * std::sqrt(random.Value());
        float a = random.Range(0.0f, 6.2831853f);
        Particle p;
        // The draws above are made in either case. Moving them into the else branch would shift
        // the later numbers, and lifetimes would differ between the two modes.
        if (unseenParticles) {
            p.position = origin;
            p.velocity = {0, 0};
        } else {
            p.position = origin + glm::vec2(std::cos(a), std::sin(a)) * r;
            p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        }
        p.age = 0;
        p.life = random.Range(s.lifeMin, s.lifeMax);
        // A factor around 1: a jitter of 0.2 gives 0.8 to 1.2.
        p.size = 1 + random.Range(-s.sizeJitter, s.sizeJitter);
        p.rotation = s.align ? glm::degrees(angle) : random.Range(s.rotationMin, s.rotationMax);
        p.spin = random.Range(s.spinMin, s.spinMax);
        // The integer range leaves out its upper end, so the index fits the sprite list, which was
        // checked above not to be empty.
        p.sprite = random.Range(0, static_cast<int>(s.sprites.size()));
        particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    if (dt <= 0) return;
    // Layers may be given after a play; they join it stopped.
    runs.resize(LayerCount());
    for (std::size_t i = 0; i < runs.size(); ++i)
        Advance(i, dt);
}

// Emission comes before movement, so particles released here already age and move by dt. Emit
// resizes runs to the length Update has just set, so the run reference stays valid.
void ParticleSystem::Advance(std::size_t layer, float dt) {
    const ParticleSettings& s = Layer(layer);
    Run& run = runs[layer];
    if (run.emitting) {
        run.elapsed += dt;
        if (!run.started && run.elapsed >= s.delay) {
            run.started = true;
            Emit(layer, s.burst);
        }
        if (run.started) {
            // The fraction is carried over so that slow rates still emit at short frames. At 10 a
            // second and dt 0.25, 2.5 are owed: 2 are released and 0.5 is kept, and the next frame
            // releases 3.
            run.owed += s.rate * dt;
            int now = static_cast<int>(run.owed);
            run.owed -= now;
            Emit(layer, now);
            // The duration counts from the end of the delay. The test follows the emission, so the
            // last frame still releases its share.
            if (!s.loop && run.elapsed >= s.delay + s.duration) run.emitting = false;
        }
    }
    // Ageing and removal match the full path below, which keeps particle counts and IsAlive the
    // same.
    if (unseenParticles) {
        for (auto& p : run.particles)
            p.age += dt;
        std::erase_if(run.particles, [](const Particle& p) { return p.age >= p.life; });
        return;
    }
    // Clamped so that strong drag over a long frame stops a particle instead of reversing it: drag
    // 2 keeps 0.8 at dt 0.1, and 0 rather than -0.2 at dt 0.6.
    float keep = std::max(0.0f, 1 - s.drag * dt);
    for (auto& p : run.particles) {
        p.age += dt;
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        // Replaces the spin just added, since an aligned sprite follows its flight as gravity
        // bends it.
        if (s.align) p.rotation = glm::degrees(std::atan2(p.velocity.y, p.velocity.x));
    }
    std::erase_if(run.particles, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::Draw(DrawContext& c) {
    // The two lengths can differ when Layers changed after the last Play or Update, so both limit
    // the loop.
    for (std::size_t i = 0; i < runs.size() && i < LayerCount(); ++i)
        Draw(c, i);
}

void ParticleSystem::Draw(DrawContext& c, std::size_t layer) {
    const auto& particles = runs[layer].particles;
    if (particles.empty()) return;
    const ParticleSettings& s = Layer(layer);
    auto& library = SpriteLibrary::Instance();
    const Affine& t = Object().WorldTransform();
    for (auto& p : particles) {
        const Sprite* sprite = library.Find(s.sprites[p.sprite]);
        if (!sprite) continue;
        float k = std::clamp(p.age / p.life, 0.0f, 1.0f);
        glm::vec4 colour = glm::mix(s.colorStart, s.colorEnd, k);
        float size = glm::mix(s.sizeStart, s.sizeEnd, k) * p.size;
        // A turn and an even scale: 90 degrees at size 2 gives a = 0, b = 2, c = -2, d = 0. The
        // object's transform moves only the centre of a local particle; its own size and angle are
        // not affected.
        Affine at;
        float rad = glm::radians(p.rotation);
        at.a = std::cos(rad) * size;
        at.b = std::sin(rad) * size;
        at.c = -at.b;
        at.d = at.a;
        glm::vec2 centre = s.worldSpace ? p.position : t.Apply(p.position);
        at.tx = centre.x;
        at.ty = centre.y;
        c.list.UseTexture(library.Texture(*sprite), c.clip);
        // pivot.y is measured from the edge that lands at max.y: a 10 by 20 sprite with its pivot
        // at (5, 5) spans (-5, -15) to (5, 5).
        glm::vec2 min{-sprite->pivot.x, sprite->pivot.y - sprite->size.y};
        glm::vec2 max{sprite->size.x - sprite->pivot.x, sprite->pivot.y};
        auto before = c.list.vertices.size();
        c.LocalQuad(at, min, max, {sprite->u0, sprite->v0}, {sprite->u1, sprite->v1}, colour);
        // Under premultiplied blending, zero alpha adds the colour without dimming what lies
        // behind. Starting at before limits the change to this particle's vertices.
        if (s.additive)
            for (auto i = before; i < c.list.vertices.size(); ++i)
                c.list.vertices[i].a = 0;
    }
}

}  // namespace engine
