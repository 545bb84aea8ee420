/*
 * Collects writes in a pending map until Flush moves them into the stored one. Reads go through
 * Find, which looks at pending first, so a change shows before it is flushed.
 */
#include "engine/memory_preferences.h"

namespace engine {

const MemoryPreferences::Value* MemoryPreferences::Find(std::string_view key) const {
    // A pending deletion is found here as monostate, which hides the stored value; callers must
    // expect it as well as null.
    if (auto it = pending.find(key); it != pending.end()) return &it->second;
    if (auto it = stored.find(key); it != stored.end()) return &it->second;
    return nullptr;
}

bool MemoryPreferences::HasKey(std::string_view key) const {
    const Value* v = Find(key);
    return v && !std::holds_alternative<std::monostate>(*v);
}

std::optional<std::string> MemoryPreferences::GetString(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    if (auto* s = std::get_if<std::string>(v)) return *s;
    // Numbers read as text but not the reverse: after SetInt of 7 GetString gives "7", while after
    // SetString of "7" GetInt gives nullopt.
    if (auto* i = std::get_if<long long>(v)) return std::to_string(*i);
    return std::nullopt;
}

std::optional<long long> MemoryPreferences::GetInt(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    if (auto* i = std::get_if<long long>(v)) return *i;
    return std::nullopt;
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    pending[std::string(key)] = std::string(value);
}

void MemoryPreferences::SetInt(std::string_view key, long long value) {
    pending[std::string(key)] = value;
}

void MemoryPreferences::DeleteKey(std::string_view key) {
    pending[std::string(key)] = std::monostate{};
}

bool MemoryPreferences::Flush() {
    if (failing) {
        // A failed flush drops the waiting changes, so reads fall back to what was last stored.
        pending.clear();
        return false;
    }
    for (auto& [key, value] : pending) {
        if (std::holds_alternative<std::monostate>(value))
            stored.erase(key);
        else
            stored[key] = value;
    }
    pending.clear();
    ++flushes;
    return true;
}

}  // namespace engine
