#pragma once
/// Checked references. A Handle names a scene object or component and reads as null once that
/// thing is destroyed, never as whatever took its place later: every slot of the registry carries a
/// generation that is bumped when its occupant dies.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Base of everything a Handle can name. Registers itself on construction.
class Identified {
  public:
    Identified();
    virtual ~Identified();
    Identified(const Identified&) = delete;
    Identified& operator=(const Identified&) = delete;

    std::uint32_t SlotIndex() const { return slot; }
    std::uint32_t SlotGeneration() const { return generation; }
    /// Counts up with every thing made and is never given twice. Unlike the slot, which goes to
    /// whatever freed one was left last, it orders things by when they were made, and so the same
    /// way in a level whatever was played before it.
    std::uint64_t Serial() const { return serial; }

  private:
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    std::uint64_t serial = 0;
};

/// How many objects and components are alive; the leak checks compare it across scene changes.
std::size_t LiveIdentifiedCount();

namespace detail {
/// The live occupant of a slot, or null when the generation does not match.
Identified* Resolve(std::uint32_t slot, std::uint32_t generation);
}  // namespace detail

template <typename T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            slot = target->SlotIndex();
            generation = target->SlotGeneration();
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return slot ? static_cast<T*>(detail::Resolve(slot, generation)) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { slot = generation = 0; }

    /// Two handles are equal when they were made from the same object, alive or not.
    bool operator==(const Handle& other) const {
        return slot == other.slot && generation == other.generation;
    }

  private:
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace engine
