/*
 * Creates the directory and redirects the environment on construction, then undoes both on
 * destruction. The environment belongs to the whole process, so two of these objects must end in
 * the reverse order of their creation.
 */
#pragma once
// A fresh folder for one test, removed afterwards, with the XDG folders pointed into it so that
// nothing touches the real home.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellmoor-test-XXXXXX").string();
        // Replaces the six X in place, hence the writable string.
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        for (const char* name : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
            const char* old = std::getenv(name);
            // Unset is kept apart from set but empty, so the destructor can restore either.
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    }
    ~TempFolder() {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return root; }
    std::filesystem::path operator/(const std::string& name) const { return root / name; }

  private:
    std::filesystem::path root;
    std::map<std::string, std::optional<std::string>> saved;
};

}  // namespace test
