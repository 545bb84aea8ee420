#pragma once
/// A dictionary that keeps its entries in the order they were added, which is the order the
/// saved profile lists them in.

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Mox::Common {

template <typename TKey, typename TValue>
class SerializableDictionary {
  public:
    using Entry = std::pair<TKey, TValue>;

    bool ContainsKey(const TKey& key) const { return Find(key) != entries.end(); }
    const TValue* TryGetValue(const TKey& key) const {
        auto found = Find(key);
        return found == entries.end() ? nullptr : &found->second;
    }
    /// Adds a new key; a key already present is an error, as in a damaged record.
    void Add(TKey key, TValue value) {
        if (ContainsKey(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        entries.emplace_back(std::move(key), std::move(value));
    }
    /// The value under a key, added with the default value when missing.
    TValue& operator[](const TKey& key) {
        auto found =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        if (found != entries.end()) return found->second;
        return entries.emplace_back(key, TValue{}).second;
    }
    int Count() const { return static_cast<int>(entries.size()); }
    void Clear() { entries.clear(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

  private:
    auto Find(const TKey& key) const {
        return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries;
};

}  // namespace Mox::Common
