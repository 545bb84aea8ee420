#include "engine/collider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include <glm/common.hpp>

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
    if (r <= 0) return false;
    return d.x * d.x + d.y * d.y <= r * r;
}

void CircleCollider::Bounds(glm::vec2& min, glm::vec2& max) const {
    glm::vec2 c = WorldCentre();
    float r = WorldRadius();
    min = c - glm::vec2(r, r);
    max = c + glm::vec2(r, r);
}

bool BoxCollider::Contains(glm::vec2 p) const {
    // A box shrunk to nothing, as a popup is before it grows, has nothing to hit; its transform
    // cannot be undone, and undoing it as no transform at all would lay it full size at the origin.
    const Affine& transform = Object().WorldTransform();
    if (!transform.Invertible()) return false;
    glm::vec2 local = transform.Inverse().Apply(p) - Offset;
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
        const Affine& transform = above->WorldTransform();
        if (!transform.Invertible()) return false;  // shrunk away
        glm::vec2 local = transform.Inverse().Apply(world);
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

namespace {

/// One collider's place in this step's trigger check, measured once: its bounds, and for a
/// circle its centre and radius, so that each pair compares numbers instead of asking the
/// objects' transforms again, with what the pair needs of the collider itself (its owner, its
/// serial, whether it is a trigger) so that the sweep reads only the list.
struct TriggerEntry {
    Collider* c;
    const SceneObject* object;
    std::uint64_t serial;
    glm::vec2 lo, hi;
    glm::vec2 centre;
    float radius;
    bool circle, trigger;
    bool hears;  // its object has a component that hears triggers
};

TriggerEntry MeasureForTriggers(Collider* c) {
    TriggerEntry e{c, &c->Object(), c->Serial(), {}, {}, {}, 0, false, c->IsTrigger, false};
    e.hears = e.object->HearsTriggers();
    if (const CircleCollider* circle = c->AsCircle()) {
        // The bounds as CircleCollider::Bounds gives them, from one reading of the transform.
        e.circle = true;
        e.centre = circle->WorldCentre();
        e.radius = circle->WorldRadius();
        e.lo = e.centre - glm::vec2(e.radius, e.radius);
        e.hi = e.centre + glm::vec2(e.radius, e.radius);
    } else {
        c->Bounds(e.lo, e.hi);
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

/// A pair found overlapping in this step: its keys, the lower first, and its colliders.
struct Met {
    std::uint64_t low, high;
    Collider *a, *b;
};

/// A collider's near edge along the sweep, and where its entry lies.
struct Edge {
    float lo;
    std::uint32_t at;
    bool operator<(const Edge& other) const { return lo < other.lo; }
};

constexpr std::uint32_t NoPlace = ~0u;
/// The last check's order: for each place, whether it was on the list of those that hear.
std::vector<char> lastPlaces;
/// For each place in the registry's list at the last check, the serial of the collider there
/// and its place in that order.
struct LastPlace {
    std::uint64_t serial;
    std::uint32_t place;
};
std::vector<LastPlace> lastPlaceOf;

/// Sorts edges that are nearly in order already, then merges in the new ones. An insertion sort
/// that finds too much out of place (a new scene, a turned field) hands over to a full sort.
void SortFromLastOrder(std::vector<Edge>& edges, std::vector<Edge>& added) {
    std::size_t budget = 4 * edges.size() + 64;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const Edge e = edges[i];
        std::size_t j = i;
        for (; j > 0 && e < edges[j - 1] && budget > 0; --j, --budget)
            edges[j] = edges[j - 1];
        edges[j] = e;
        if (budget == 0) {
            std::sort(edges.begin(), edges.end());
            break;
        }
    }
    if (added.empty()) return;
    std::sort(added.begin(), added.end());
    const auto middle = static_cast<std::ptrdiff_t>(edges.size());
    edges.insert(edges.end(), added.begin(), added.end());
    std::inplace_merge(edges.begin(), edges.begin() + middle, edges.end());
}

/// Measures every collider and returns the axis of the sweep: the longer side of the field
/// (a shaft is tall and narrow), 1 for y and 0 for x.
int MeasureAll(const std::vector<Collider*>& all, std::vector<TriggerEntry>& measured) {
    measured.clear();
    glm::vec2 fieldLo{0, 0}, fieldHi{0, 0};
    bool first = true;
    for (Collider* c : all) {
        const TriggerEntry& e = measured.emplace_back(MeasureForTriggers(c));
        if (first) {
            fieldLo = e.lo;
            fieldHi = e.hi;
            first = false;
        }
        fieldLo = glm::min(fieldLo, e.lo);
        fieldHi = glm::max(fieldHi, e.hi);
    }
    return fieldHi.y - fieldLo.y > fieldHi.x - fieldLo.x ? 1 : 0;
}

/// Lays the measured colliders out in two lists by their near edge along the sweep: those whose
/// objects hear triggers and those whose objects do not, and remembers the order for next time.
/// Sorted as short keys and then laid out in order, which moves far less than sorting the
/// entries themselves. Each list starts in the order of the last check, where most colliders
/// stand where they stood, so that an insertion sort has only the few that passed a neighbour
/// to put right; colliders new to the list are sorted apart and merged in.
void SortForSweep(const std::vector<TriggerEntry>& measured, int along, std::vector<TriggerEntry>& heard,
                  std::vector<TriggerEntry>& unheard) {
    static std::vector<Edge> heardEdges, unheardEdges;
    static std::vector<std::uint32_t> byLastPlace;
    static std::vector<Edge> heardNew, unheardNew;
    byLastPlace.assign(lastPlaces.size(), NoPlace);
    heardNew.clear();
    unheardNew.clear();
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const Edge edge{measured[i].lo[along], static_cast<std::uint32_t>(i)};
        const std::uint32_t place = i < lastPlaceOf.size() && lastPlaceOf[i].serial == measured[i].serial
                                        ? lastPlaceOf[i].place
                                        : NoPlace;
        if (place < byLastPlace.size() && byLastPlace[place] == NoPlace &&
            (lastPlaces[place] != 0) == measured[i].hears)
            byLastPlace[place] = edge.at;
        else
            (measured[i].hears ? heardNew : unheardNew).push_back(edge);
    }
    heardEdges.clear();
    unheardEdges.clear();
    for (const std::uint32_t i : byLastPlace)
        if (i != NoPlace)
            (measured[i].hears ? heardEdges : unheardEdges).push_back(Edge{measured[i].lo[along], i});
    SortFromLastOrder(heardEdges, heardNew);
    SortFromLastOrder(unheardEdges, unheardNew);
    // Where each collider stands now, by its place in the registry's list, checked by serial.
    lastPlaces.clear();
    lastPlaceOf.resize(measured.size());
    for (const auto* edges : {&heardEdges, &unheardEdges})
        for (const Edge& e : *edges) {
            lastPlaceOf[e.at] =
                LastPlace{measured[e.at].serial, static_cast<std::uint32_t>(lastPlaces.size())};
            lastPlaces.push_back(edges == &heardEdges ? 1 : 0);
        }
    heard.clear();
    unheard.clear();
    for (const Edge& e : heardEdges)
        heard.push_back(measured[e.at]);
    for (const Edge& e : unheardEdges)
        unheard.push_back(measured[e.at]);
}

/// Sweeps the two sorted lists and adds to `now` every pair that overlaps, at least one of them a
/// trigger. Each pair once: among those that hear, the later of the two in the sweep's order
/// meets the earlier; across the lists, an unheard collider is met from the heard one whose near
/// edge is not past its own, and the heard ones whose near edge is past it from the unheard one.
/// Both lists are in order, so where each search of the other list starts only moves on.
void SweepPairs(const std::vector<TriggerEntry>& heard, const std::vector<TriggerEntry>& unheard, int along,
                std::vector<Met>& now) {
    const int across = 1 - along;
    auto byNearEdge = [along](const TriggerEntry& a, const TriggerEntry& b) {
        return a.lo[along] < b.lo[along];
    };
    auto consider = [across, &now](const TriggerEntry& a, const TriggerEntry& b) {
        if (!a.trigger && !b.trigger) return;
        if (a.object == b.object) return;
        if (a.lo[across] >= b.hi[across] || b.lo[across] >= a.hi[across]) return;
        if (!EntriesOverlap(a, b)) return;
        if (a.serial < b.serial)
            now.push_back(Met{a.serial, b.serial, a.c, b.c});
        else
            now.push_back(Met{b.serial, a.serial, b.c, a.c});
    };
    auto firstUnheard = unheard.begin();
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const TriggerEntry& h = heard[i];
        for (std::size_t j = i + 1; j < heard.size() && heard[j].lo[along] <= h.hi[along]; ++j)
            consider(h, heard[j]);
        while (firstUnheard != unheard.end() && byNearEdge(*firstUnheard, h))
            ++firstUnheard;
        for (auto u = firstUnheard; u != unheard.end() && u->lo[along] <= h.hi[along]; ++u)
            consider(h, *u);
    }
    auto firstHeard = heard.begin();
    for (const TriggerEntry& u : unheard) {
        while (firstHeard != heard.end() && !byNearEdge(u, *firstHeard))
            ++firstHeard;
        for (auto h = firstHeard; h != heard.end() && h->lo[along] <= u.hi[along]; ++h)
            consider(*h, u);
    }
}

/// Every pair of colliders that overlap now, at least one of them a trigger, in no set order.
/// The lists are kept from step to step, so that a step allocates nothing once they have grown.
/// Sweep and prune: sort by the near edge and compare each collider only with those that reach
/// across it. A pair whose objects have no component that hears triggers would tell nobody: such
/// colliders go on a list of their own and are only compared with those that hear, which spares
/// the crowds of enemies in a tunnel even walking past one another.
const std::vector<Met>& OverlappingPairs(const std::vector<Collider*>& all) {
    static std::vector<TriggerEntry> measured, heard, unheard;
    static std::vector<Met> now;
    now.clear();
    const int along = MeasureAll(all, measured);
    SortForSweep(measured, along, heard, unheard);
    SweepPairs(heard, unheard, along, now);
    return now;
}

/// Where each pair of the last check lies in `Touching`, found by its keys: most pairs outlast a
/// step (towers over the ground and the remains on the tunnel's floor), so this step's pairs are
/// looked up among the last instead of sorting them all again. Open addressing over a table at
/// least twice the pairs' number, rebuilt with each check.
class PairIndex {
  public:
    static constexpr std::uint32_t Empty = ~0u;

    void Build(const std::vector<Pair>& pairs) {
        bits = 4;
        while ((std::size_t{1} << bits) < pairs.size() * 2)
            ++bits;
        slots.assign(std::size_t{1} << bits, Empty);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            std::size_t at = Hash(pairs[i].low, pairs[i].high);
            while (slots[at] != Empty)
                at = (at + 1) & mask;
            slots[at] = static_cast<std::uint32_t>(i);
        }
    }
    /// The pair's place in the list it was built from, or Empty.
    std::uint32_t Find(const std::vector<Pair>& pairs, std::uint64_t low, std::uint64_t high) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = Hash(low, high);; at = (at + 1) & mask) {
            const std::uint32_t i = slots[at];
            if (i == Empty || (pairs[i].low == low && pairs[i].high == high)) return i;
        }
    }

  private:
    // The top bits of a multiplied key, which every bit of both serials reaches.
    std::size_t Hash(std::uint64_t low, std::uint64_t high) const {
        const std::uint64_t h = (low * 0x9E3779B97F4A7C15ull + high) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(h >> (64 - bits));
    }
    std::vector<std::uint32_t> slots;
    int bits = 4;
};

}  // namespace

void Physics::UpdateTriggers() {
    const std::vector<Met>& now = OverlappingPairs(Colliders().Items());
    auto& before = Touching();
    // The pairs that ended are those of the last check not met again, in its (sorted) order; the
    // pairs that began are those met now and not then, sorted here. Both are told in key order.
    static PairIndex index;
    static std::vector<char> met;
    static std::vector<Pair> kept;
    index.Build(before);
    met.assign(before.size(), 0);
    std::vector<Pair> exits, enters;
    for (const Met& p : now) {
        const std::uint32_t i = index.Find(before, p.low, p.high);
        if (i == PairIndex::Empty)
            enters.push_back(Pair{Handle<Collider>(p.a), Handle<Collider>(p.b), p.low, p.high});
        else
            met[i] = 1;
    }
    kept.clear();
    for (std::size_t i = 0; i < before.size(); ++i)
        (met[i] ? kept : exits).push_back(before[i]);
    std::sort(enters.begin(), enters.end());
    before.clear();
    std::merge(kept.begin(), kept.end(), enters.begin(), enters.end(), std::back_inserter(before));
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
