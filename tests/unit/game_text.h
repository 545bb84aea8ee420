#pragma once
// The game's own fonts and translations for one test, put back as they were when it ends: for the
// tests that lay out real words in every language.

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fonts.h"
#include "engine/localization.h"
#include "platform/ttf_fonts.h"
#include "shell/services/game_languages.h"

namespace test {

/// The catalogue of every language the game offers ("en-us", "fr-fr", ...), in the settings' order.
inline constexpr auto Catalogues = [] {
    std::array<std::string_view, Mox::GameLanguages.size()> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = Mox::GameLanguages[i].catalogue;
    return codes;
}();

class GameText {
  public:
    /// The content folder the build gives the tests, or empty when none is given.
    static std::string Folder() {
        const char* root = std::getenv("VELLMOOR_CONTENT");
        return root ? root : "";
    }

    explicit GameText(const std::string& folder) : fontsBefore(engine::Fonts::Instance()) {
        fonts = platform::TtfFonts::Open(folder + "/fonts", error);
        if (!fonts) return;
        languageBefore = engine::Localization::Language();
        engine::Fonts::SetInstance(fonts.get());
        engine::Localization::SetFolder(folder + "/locale");
    }
    ~GameText() {
        if (!fonts) return;
        engine::Fonts::SetInstance(fontsBefore);
        if (!languageBefore.empty()) engine::Localization::SetLanguage(languageBefore);
        fonts.reset();
        TTF_Quit();
    }
    GameText(const GameText&) = delete;
    GameText& operator=(const GameText&) = delete;

    bool Ready() const { return fonts != nullptr; }
    const std::string& Error() const { return error; }

  private:
    engine::Fonts* fontsBefore;
    std::unique_ptr<platform::TtfFonts> fonts;
    std::string languageBefore, error;
};

}  // namespace test
