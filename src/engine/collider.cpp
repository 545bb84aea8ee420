#include "engine/collider.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/camera.h"
#include "engine/drawable.h"
#include "engine/handle.h"
#include "engine/registry.h"
#include "engine/scene_object.h"

namespace engine {
namespace {

engine::Registry<Collider>& Colliders() {
    static engine::Registry<Collider> all;
    return all;
}

/// Pairs that overlapped at the last check, by handles so that a destroyed collider drops out.
struct Pair {
    Handle<Collider> a, b;
    std::uint64_t key;
    bool operator<(const Pair& other) const { return key < other.key; }
};
std::set<Pair>& Touching() {
    static std::set<Pair> touching;
    return touching;
}

std::uint64_t KeyOf(const Collider* a, const Collider* b) {
    std::uint64_t x = a->SlotIndex() | (std::uint64_t{a->SlotGeneration()} << 20);
    std::uint64_t y = b->SlotIndex() | (std::uint64_t{b->SlotGeneration()} << 20);
    if (x > y) std::swap(x, y);
    return (x << 32) ^ y ^ (x >> 32);
}

bool Overlap(const Collider& a, const Collider& b) {
    auto* ca = dynamic_cast<const CircleCollider*>(&a);
    auto* cb = dynamic_cast<const CircleCollider*>(&b);
    if (ca && cb) {
        float r = ca->WorldRadius() + cb->WorldRadius();
        glm::vec2 d = ca->WorldCentre() - cb->WorldCentre();
        return d.x * d.x + d.y * d.y < r * r;
    }
    if (ca || cb) {
        const CircleCollider& circle = ca ? *ca : *cb;
        const Collider& box = ca ? b : a;
        glm::vec2 lo, hi;
        box.Bounds(lo, hi);
        glm::vec2 c = circle.WorldCentre();
        glm::vec2 nearest{std::clamp(c.x, lo.x, hi.x), std::clamp(c.y, lo.y, hi.y)};
        glm::vec2 d = c - nearest;
        float r = circle.WorldRadius();
        return d.x * d.x + d.y * d.y < r * r;
    }
    glm::vec2 alo, ahi, blo, bhi;
    a.Bounds(alo, ahi);
    b.Bounds(blo, bhi);
    return alo.x < bhi.x && blo.x < ahi.x && alo.y < bhi.y && blo.y < ahi.y;
}

void Notify(Collider& self, Collider& other, bool enter) {
    // Copy: a handler may add or remove components.
    std::vector<Handle<Component>> targets;
    for (auto& c : self.Object().Components())
        targets.emplace_back(c.get());
    for (auto& h : targets) {
        Component* c = h.Get();
        // An exit also reaches the partner of a collider that has just been switched off.
        if (!c || !c->IsActiveAndEnabled() || (enter && !other.IsActiveAndEnabled())) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

}  // namespace

glm::vec2 Collider::WorldCentre() const {
    return Object().WorldTransform().Apply(Offset);
}

void Collider::OnEnable() {
    Colliders().Add(this, &Collider::registryIndex);
}

void Collider::OnDisable() {
    Colliders().Remove(this, &Collider::registryIndex);
}

const std::vector<Collider*>& Collider::AllEnabled() {
    return Colliders().Items();
}

float CircleCollider::WorldRadius() const {
    glm::vec2 s = Object().LossyScale();
    return Radius * std::max(std::abs(s.x), std::abs(s.y));
}

bool CircleCollider::Contains(glm::vec2 p) const {
    glm::vec2 d = p - WorldCentre();
    float r = WorldRadius();
    return d.x * d.x + d.y * d.y <= r * r;
}

void CircleCollider::Bounds(glm::vec2& min, glm::vec2& max) const {
    glm::vec2 c = WorldCentre();
    float r = WorldRadius();
    min = c - glm::vec2(r, r);
    max = c + glm::vec2(r, r);
}

bool BoxCollider::Contains(glm::vec2 p) const {
    glm::vec2 local = Object().WorldTransform().Inverse().Apply(p) - Offset;
    return std::abs(local.x) <= Size.x / 2 && std::abs(local.y) <= Size.y / 2;
}

void BoxCollider::Bounds(glm::vec2& min, glm::vec2& max) const {
    const Affine& t = Object().WorldTransform();
    glm::vec2 h = Size / 2.0f;
    min = {1e30f, 1e30f};
    max = {-1e30f, -1e30f};
    for (glm::vec2 corner :
         {glm::vec2{-h.x, -h.y}, glm::vec2{h.x, -h.y}, glm::vec2{h.x, h.y}, glm::vec2{-h.x, h.y}}) {
        glm::vec2 p = t.Apply(corner + Offset);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

namespace {

/// A point that a clip above the collider cuts away cannot be picked: a card scrolled out of a
/// list's window is not there to be tapped.
bool InsideClips(const Collider& collider, glm::vec2 world) {
    for (auto* above = &collider.Object(); above; above = above->Parent()) {
        auto* clip = above->GetComponent<ClipRegion>();
        if (!clip || !clip->Enabled()) continue;
        glm::vec2 local = above->WorldTransform().Inverse().Apply(world);
        if (local.x < clip->Min.x || local.x > clip->Max.x || local.y < clip->Min.y || local.y > clip->Max.y)
            return false;
    }
    return true;
}

}  // namespace

Collider* Physics::Pick(const Camera& camera, glm::vec2 screenPixel, unsigned layerMask) {
    glm::vec2 world = camera.ScreenToWorld(screenPixel);
    Collider* best = nullptr;
    double bestZ = 0;
    for (Collider* c : Colliders().Items()) {
        int layer = c->Object().Layer();
        if (c->IsTrigger || !((layerMask >> layer) & 1u) || !camera.Shows(layer) || !c->Contains(world) ||
            !InsideClips(*c, world))
            continue;
        double z = c->Object().WorldTransform().z;
        if (!best || z < bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

void Physics::OverlapCircle(glm::vec2 centre, float radius, unsigned layerMask, std::vector<Collider*>& out) {
    out.clear();
    for (Collider* c : Colliders().Items()) {
        if (!((layerMask >> c->Object().Layer()) & 1u)) continue;
        glm::vec2 lo, hi;
        c->Bounds(lo, hi);
        glm::vec2 nearest{std::clamp(centre.x, lo.x, hi.x), std::clamp(centre.y, lo.y, hi.y)};
        glm::vec2 d = centre - nearest;
        if (d.x * d.x + d.y * d.y > radius * radius) continue;
        if (auto* circle = dynamic_cast<CircleCollider*>(c)) {
            glm::vec2 e = centre - circle->WorldCentre();
            float r = radius + circle->WorldRadius();
            if (e.x * e.x + e.y * e.y > r * r) continue;
        }
        out.push_back(c);
    }
}

void Physics::UpdateTriggers() {
    const auto& all = Colliders().Items();
    // Sweep along x: sort by the left edge, compare only with boxes that reach across.
    struct Entry {
        Collider* c;
        glm::vec2 lo, hi;
    };
    std::vector<Entry> entries;
    entries.reserve(all.size());
    for (Collider* c : all) {
        Entry e{c, {}, {}};
        c->Bounds(e.lo, e.hi);
        entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.lo.x < b.lo.x; });
    std::set<Pair> now;
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size() && entries[j].lo.x < entries[i].hi.x; ++j) {
            Collider* a = entries[i].c;
            Collider* b = entries[j].c;
            if (!a->IsTrigger && !b->IsTrigger) continue;
            if (&a->Object() == &b->Object()) continue;
            if (entries[i].lo.y >= entries[j].hi.y || entries[j].lo.y >= entries[i].hi.y) continue;
            if (!Overlap(*a, *b)) continue;
            now.insert(Pair{a, b, KeyOf(a, b)});
        }
    auto& before = Touching();
    std::vector<Pair> exits, enters;
    for (auto& p : before)
        if (!now.count(p)) exits.push_back(p);
    for (auto& p : now)
        if (!before.count(p)) enters.push_back(p);
    before = std::move(now);
    for (auto& p : exits)
        if (p.a && p.b) {
            Notify(*p.a, *p.b, false);
            if (p.a && p.b) Notify(*p.b, *p.a, false);
        }
    for (auto& p : enters)
        if (p.a && p.b) {
            Notify(*p.a, *p.b, true);
            if (p.a && p.b) Notify(*p.b, *p.a, true);
        }
}

void Physics::Reset() {
    Touching().clear();
}

}  // namespace engine
