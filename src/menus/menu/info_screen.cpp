/*
 * Fills and runs the information window as a thin layer over a popup and a credits scroller,
 * either of which may be absent. Awake connects the tagged buttons to one handler and Start writes
 * the labels and hides the popup; after that the popup's own active state is the record of whether
 * the window is open. The handler tells the buttons apart by the name of their object: close and
 * rate are tested first, and other names are looked up in a table of links.
 */
#include "menus/menu/info_screen.h"

#include <string_view>

#include "core/player_data.h"
#include "core/utils_links.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/text_label.h"
#include "shell/services/app_services.h"
#include "shell/widgets/menu_scroll.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {

namespace {

/// The address behind each link button, from the build's settings.
std::string LinkFor(std::string_view name) {
    const engine::Settings* settings = Services().settings;
    if (!settings) return "";
    // Pairs a button's name with a pointer to a member of Settings, so the table can be constant
    // while the address is read from the settings at each tap.
    static constexpr std::pair<std::string_view, std::string engine::Settings::*> Links[] = {
        {"Info_WebsiteLink", &engine::Settings::websiteUrl},
        {"Info_SupportForum", &engine::Settings::supportForumUrl},
        {"Info_PrivacyPolicy", &engine::Settings::privacyPolicyUrl},
        {"Info_TermsOfService", &engine::Settings::termsOfServiceUrl},
        {"Info_Facebook", &engine::Settings::facebookUrl},
        {"Info_Twitter", &engine::Settings::twitterUrl},
        {"Info_TwitterAnselm", &engine::Settings::twitterAnselmUrl},
        {"Info_TwitterTamsin", &engine::Settings::twitterTamsinUrl},
    };
    for (const auto& [button, link] : Links)
        if (button == name) return settings->*link;
    return "";
}

}  // namespace

void InfoScreen::Awake() {
    for (engine::SceneObject* object : GetWorld().FindAllWithTag("InfoButton"))
        if (auto* button = object->GetComponent<engine::Button>())
            button->Clicked.connect(sigc::mem_fun(*this, &InfoScreen::HandleButtonPressedEvent));
}

void InfoScreen::Start() {
    // Centres the window on its parent; z is kept, as it decides the window's depth.
    const glm::vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({0, 0, at.z});
    if (InstallID) {
        // Without player data the marker is given an empty number instead of being left out.
        const auto* data = Common::Utils::playerData.get();
        InstallID->SetTerm("Info/Install", {{"[X]", data ? data->licenseID : std::string()}});
    }
    if (VersionLabel) VersionLabel->SetText("v" + Common::Utils::VersionNumber);
    if (popupScript) popupScript->Hide(false);
}

void InfoScreen::Show(bool animate) {
    if (menuScroll) {
        menuScroll->Reset();
        menuScroll->AutoScroll(0);
    }
    if (popupScript) popupScript->Show(animate);
}

void InfoScreen::Hide(bool animate) {
    if (popupScript) popupScript->Hide(animate);
}

bool InfoScreen::IsOpen() const {
    return popupScript && popupScript->IsActive();
}

// The result lets MenuScreen::HandleBackButton pass the key on to its next window when this one
// was closed.
bool InfoScreen::HandleBackButton() {
    if (!IsOpen()) return false;
    Hide(true);
    return true;
}

void InfoScreen::HandleButtonPressedEvent(engine::Button& source) {
    // Any tap on the window stops the credits, so that they can be read or dragged.
    if (menuScroll) menuScroll->CancelAutoScroll();
    const std::string& name = source.Object().Name();
    if (name == "Info_Close") {
        Hide(true);
    } else if (name == "Info_RateUs") {
        engine::Log("Rate Us");
        Common::Utils::ReviewGame();
    } else if (const std::string link = LinkFor(name); !link.empty()) {
        // A link whose address is blank never gets here, so its button only stops the credits.
        Common::Utils::OpenURL("Info", link);
    }
}

}  // namespace Mox
