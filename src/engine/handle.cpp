/*
 * Gives each live Identified object a numbered slot and turns a slot and generation back into the
 * object. The constructor takes a freed slot or adds one, the destructor releases it, and Resolve
 * compares generations.
 */
#include "engine/handle.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Identified* occupant = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
    std::vector<std::uint32_t> free;
    std::uint64_t made = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Identified::Identified() {
    Registry& r = TheRegistry();
    if (!r.free.empty()) {
        slot = r.free.back();
        r.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[slot].occupant = this;
    generation = r.slots[slot].generation;
    serial = ++r.made;
}

Identified::~Identified() {
    Registry& r = TheRegistry();
    Slot& s = r.slots[slot];
    s.occupant = nullptr;
    // A handle made at generation 1 stops resolving once this makes it 2, even when a new object
    // sits in the slot.
    ++s.generation;
    r.free.push_back(slot);
}

std::size_t LiveIdentifiedCount() {
    const Registry& r = TheRegistry();
    // Slot 0 is never occupied: 4 slots with 1 free leave 4 - 1 - 1 = 2 alive.
    return r.slots.size() - 1 - r.free.size();
}

Identified* detail::Resolve(std::uint32_t slot, std::uint32_t generation) {
    const Registry& r = TheRegistry();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.occupant : nullptr;
}

}  // namespace engine
