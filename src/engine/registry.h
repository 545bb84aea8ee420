#pragma once
/// A list of live things with constant-time removal: each member keeps its own place in the
/// list, and removal moves the last member into the gap. Order is not kept.

#include <vector>

namespace engine {

template <typename T>
class Registry {
  public:
    /// Adds the item and writes its place into `place`.
    void Add(T* item, int T::*place) {
        item->*place = static_cast<int>(items.size());
        items.push_back(item);
    }
    /// Removes the item if it is listed.
    void Remove(T* item, int T::*place) {
        int at = item->*place;
        if (at < 0) return;
        items[at] = items.back();
        items[at]->*place = at;
        items.pop_back();
        item->*place = -1;
    }
    const std::vector<T*>& Items() const { return items; }

  private:
    std::vector<T*> items;
};

}  // namespace engine
