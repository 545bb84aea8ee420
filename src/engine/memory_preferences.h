#pragma once
/// Preferences held in memory only: the stand-in for tests, and what the game plays on when the
/// real store cannot be opened.

#include <map>
#include <string>
#include <variant>

#include "engine/preferences.h"

namespace engine {

class MemoryPreferences : public Preferences {
  public:
    bool HasKey(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<long long> GetInt(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, long long value) override;
    void DeleteKey(std::string_view key) override;
    bool Flush() override;

    /// Makes the next flushes fail, as a full disk would.
    void SetFailing(bool failing) { this->failing = failing; }
    int FlushCount() const { return flushes; }

  private:
    using Value = std::variant<std::monostate, std::string, long long>;  // monostate: deleted
    const Value* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> stored;
    std::map<std::string, Value, std::less<>> pending;
    bool failing = false;
    int flushes = 0;
};

}  // namespace engine
