#include "engine/collider.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include <glm/common.hpp>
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

/// A pair that overlapped at the last check, by handles so that a destroyed collider drops out.
/// The two keys are the colliders' serials, the lower first, so that a pair sorts the same way
/// whichever collider was met first, and pairs are told in the order their colliders were made:
/// the same in every play of a level, as slots (reused in whatever order things died) are not.
struct Pair {
    Handle<Collider> a, b;
    std::uint64_t low, high;
    bool operator<(const Pair& other) const { return low != other.low ? low < other.low : high < other.high; }
};
/// Sorted by the keys.
std::vector<Pair>& Touching() {
    static std::vector<Pair> touching;
    return touching;
}

std::uint64_t KeyOf(const Collider* c) {
    return c->Serial();
}

Pair PairOf(Collider* a, Collider* b) {
    std::uint64_t ka = KeyOf(a), kb = KeyOf(b);
    if (ka > kb) {
        std::swap(a, b);
        std::swap(ka, kb);
    }
    return Pair{Handle<Collider>(a), Handle<Collider>(b), ka, kb};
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

namespace {

/// One collider's place in this step's trigger check, measured once: its bounds, and for a
/// circle its centre and radius, so that each pair compares numbers instead of asking the
/// objects' transforms again.
struct TriggerEntry {
    Collider* c;
    glm::vec2 lo, hi;
    glm::vec2 centre;
    float radius;
    bool circle;
};

TriggerEntry MeasureForTriggers(Collider* c) {
    TriggerEntry e{c, {}, {}, {}, 0, false};
    c->Bounds(e.lo, e.hi);
    if (auto* circle = dynamic_cast<const CircleCollider*>(c)) {
        e.circle = true;
        e.centre = circle->WorldCentre();
        e.radius = circle->WorldRadius();
    }
    return e;
}

/// The same test as Overlap, on measured entries.
bool EntriesOverlap(const TriggerEntry& a, const TriggerEntry& b) {
    if (a.circle && b.circle) {
        float r = a.radius + b.radius;
        glm::vec2 d = a.centre - b.centre;
        return d.x * d.x + d.y * d.y < r * r;
    }
    if (a.circle || b.circle) {
        const TriggerEntry& circle = a.circle ? a : b;
        const TriggerEntry& box = a.circle ? b : a;
        glm::vec2 c = circle.centre;
        glm::vec2 nearest{std::clamp(c.x, box.lo.x, box.hi.x), std::clamp(c.y, box.lo.y, box.hi.y)};
        glm::vec2 d = c - nearest;
        return d.x * d.x + d.y * d.y < circle.radius * circle.radius;
    }
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

/// Every pair of colliders that overlap now, at least one of them a trigger, in no set order.
std::vector<Pair> OverlappingPairs(const std::vector<Collider*>& all) {
    // Sweep and prune along the longer side of the field (a shaft is tall and narrow): sort by
    // the near edge and compare each collider only with those that reach across it.
    // A pair whose objects have no component that hears triggers would tell nobody: such
    // colliders go on a list of their own and are only compared with those that hear, which
    // spares the crowds of enemies in a tunnel even walking past one another.
    std::vector<TriggerEntry> heard, unheard;
    heard.reserve(all.size());
    unheard.reserve(all.size());
    glm::vec2 fieldLo{0, 0}, fieldHi{0, 0};
    bool first = true;
    for (Collider* c : all) {
        TriggerEntry e = MeasureForTriggers(c);
        const bool hears = c->Object().HearsTriggers();
        if (first) {
            fieldLo = e.lo;
            fieldHi = e.hi;
            first = false;
        }
        fieldLo = glm::min(fieldLo, e.lo);
        fieldHi = glm::max(fieldHi, e.hi);
        (hears ? heard : unheard).push_back(e);
    }
    const int along = fieldHi.y - fieldLo.y > fieldHi.x - fieldLo.x ? 1 : 0;
    const int across = 1 - along;
    auto byNearEdge = [along](const TriggerEntry& a, const TriggerEntry& b) {
        return a.lo[along] < b.lo[along];
    };
    std::sort(heard.begin(), heard.end(), byNearEdge);
    std::sort(unheard.begin(), unheard.end(), byNearEdge);

    std::vector<Pair> now;
    auto consider = [&now, across](const TriggerEntry& a, const TriggerEntry& b) {
        if (!a.c->IsTrigger && !b.c->IsTrigger) return;
        if (&a.c->Object() == &b.c->Object()) return;
        if (a.lo[across] >= b.hi[across] || b.lo[across] >= a.hi[across]) return;
        if (!EntriesOverlap(a, b)) return;
        now.push_back(PairOf(a.c, b.c));
    };
    // Each pair once: among those that hear, the later of the two in the sweep's order meets the
    // earlier; across the lists, an unheard collider is met from the heard one whose near edge is
    // not past its own, and the heard ones whose near edge is past it from the unheard one.
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const TriggerEntry& h = heard[i];
        for (std::size_t j = i + 1; j < heard.size() && heard[j].lo[along] <= h.hi[along]; ++j)
            consider(h, heard[j]);
        auto u = std::lower_bound(unheard.begin(), unheard.end(), h, byNearEdge);
        for (; u != unheard.end() && u->lo[along] <= h.hi[along]; ++u)
            consider(h, *u);
    }
    for (const TriggerEntry& u : unheard) {
        auto h = std::upper_bound(heard.begin(), heard.end(), u, byNearEdge);
        for (; h != heard.end() && h->lo[along] <= u.hi[along]; ++h)
            consider(*h, u);
    }
    return now;
}

}  // namespace

void Physics::UpdateTriggers() {
    std::vector<Pair> now = OverlappingPairs(Colliders().Items());
    std::sort(now.begin(), now.end());
    auto& before = Touching();
    std::vector<Pair> exits, enters;
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(exits));
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(enters));
    before = std::move(now);
    // Both sides hear of each change, unless a handler has destroyed one of them on the way.
    auto tell = [](const std::vector<Pair>& pairs, bool enter) {
        for (const auto& p : pairs)
            if (p.a && p.b) {
                Notify(*p.a, *p.b, enter);
                if (p.a && p.b) Notify(*p.b, *p.a, enter);
            }
    };
    tell(exits, false);
    tell(enters, true);
}

void Physics::Reset() {
    Touching().clear();
}

}  // namespace engine
