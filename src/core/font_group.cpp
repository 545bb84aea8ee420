/*
 * Styles the text label found on its own object, once at the start and again at each language
 * change. Awake subscribes to the change and Start does the first styling. The subscription's
 * handler holds a bare pointer to this component, so OnDestroy has to disconnect it.
 */
#include "core/font_group.h"

#include "core/text_case.h"
#include "core/utils_analytics.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"

namespace Mox {

void FontGroup::Awake() {
    languageChanged = engine::Localization::Changed.connect([this] { HandleOnLocalizeEvent(); });
}

void FontGroup::Start() {
    RefreshFontGroup();
}

void FontGroup::OnDestroy() {
    languageChanged.disconnect();
}

void FontGroup::HandleOnLocalizeEvent() {
    RefreshFontGroup();
}

void FontGroup::RefreshFontGroup() {
    const std::string language = Common::Utils::CurrentLanguage();
    engine::Log(language);
    // Matches a part of the name in any case, so "English (US)" counts too. Elsewhere Class is
    // ignored, and even a play button turns white.
    if (!Common::Contains(Common::ToUpperAscii(language), "ENGLISH")) {
        ChangeFontSettings(300, FontColor::White);
        return;
    }
    switch (Class) {
        case FontClass::BodyText:
            ChangeFontSettings(200, FontColor::White);
            break;
        case FontClass::Button:
            ChangeFontSettings(300, FontColor::White);
            break;
        case FontClass::PlayButton:
            ChangeFontSettings(600, FontColor::DarkGrey);
            break;
    }
}

void FontGroup::ChangeFontSettings(float size, FontColor color) {
    engine::TextLabel* label = Object().GetComponent<engine::TextLabel>();
    if (label == nullptr) return;
    // Dark grey is 0.2 in each channel, at full opacity.
    const float grey = color == FontColor::White ? 1.0f : 0.2f;
    label->FontSize = static_cast<int>(size);
    label->Color = {grey, grey, grey, 1};
    label->LineSpacing = 1.0f;  // the font's own line height, nothing added
}

}  // namespace Mox
