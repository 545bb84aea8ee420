#include "playtest/bot_upgrades.h"

#include <string>

#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "menus/upgrades/skill_button.h"
#include "menus/upgrades/upgrade_screen.h"
#include "playtest/harness.h"
#include "scenes/menu_screens.h"

namespace playtest::bot {

namespace {

constexpr int Second = 30;

bool TapWhenReady(Harness& game, const std::string& name, int frames) {
    glm::vec2 at;
    std::string why;
    for (int frame = 0; frame < frames; ++frame) {
        if (game.Locate(name, at, why)) {
            game.TapAt(at);
            return true;
        }
        game.Step(1);
    }
    return false;
}

bool Visible(Harness& game, const std::string& name) {
    glm::vec2 at;
    std::string why;
    return game.Locate(name, at, why);
}

// The first node of the open page that can be bought now, tapped and bought.
bool BuyOnPage(Harness& game) {
    for (int index = 0; index < 20; ++index) {
        const std::string name = "SkillButton" + std::string(index < 10 ? "0" : "") + std::to_string(index);
        engine::SceneObject* object = game.World().Find(name);
        auto* node = object ? object->GetComponent<Mox::SkillButton>() : nullptr;
        if (!node || node->Purchased() || !node->AvailableToPurchase() || !node->Affordable()) continue;
        if (!Visible(game, name)) continue;
        std::string why;
        game.Tap(name, why);
        game.Step(Second / 2);
        if (!game.Tap("US_PurchaseSkill", why) && !game.Tap("US_IncrementSkill", why)) continue;
        game.Step(Second / 2);
        if (node->Purchased()) return true;
    }
    return false;
}

}  // namespace

bool ReturnToMenu(Harness& game) {
    for (int frame = 0; frame < 20 * Second; ++frame) {
        std::string why;
        if (game.Tap("VS_MainMenu", why) || game.Tap("DS_MainMenu", why)) break;
        game.Step(1);
    }
    for (int frame = 0; frame < 30 * Second; ++frame) {
        if (game.World().Find("Menu")) {
            game.Step(Second);
            return true;
        }
        game.Step(1);
    }
    return false;
}

int BuyUpgrades(Harness& game) {
    const auto& save = *Mox::Common::Utils::playerSave;
    if (save.AvailableStars <= 0 && save.AvailableRelics <= 0) return 0;
    engine::SceneObject* menu = game.World().Find("Menu");
    if (!menu) return 0;
    Mox::UpgradeScreen& screen = scenes::BuildUpgradeScreen(*menu);
    game.Step(1);
    screen.Show();
    game.Step(Second);
    static constexpr const char* Tabs[] = {"US_IceButton", "US_FireButton", "US_LightningButton",
                                           "US_EarthButton", "US_RelicButton"};
    int bought = 0;
    for (bool any = true; any;) {
        any = false;
        for (const char* tab : Tabs) {
            // The first visit walks the player through one purchase; its messages wait for a tap.
            std::string why;
            while (game.Tap("US_TutorialOK", why))
                game.Step(Second / 2);
            if (!game.Tap(tab, why)) continue;
            game.Step(Second / 2);
            if (BuyOnPage(game)) {
                ++bought;
                any = true;
            }
        }
    }
    TapWhenReady(game, "US_Close", Second);
    game.Step(Second);
    return bought;
}

}  // namespace playtest::bot
