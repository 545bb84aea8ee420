#pragma once
/// A key-value store of the player's progress and settings. Values are text or integers.
/// Writes are kept in memory until Flush, which stores all of them together or none.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
  public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<long long> GetInt(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, long long value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Writes every pending change in one transaction. On failure nothing is written, the pending
    /// changes are dropped, reads again return what is stored, and the result is false.
    virtual bool Flush() = 0;
};

/// An in-memory store for tests; Flush can be told to fail.
class MemoryPreferences;

}  // namespace engine
