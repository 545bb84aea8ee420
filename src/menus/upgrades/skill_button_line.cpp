/*
 * Picks a line's colour from the state of its two end nodes and puts it on the sprite the line
 * has.
 */
#include "menus/upgrades/skill_button_line.h"

#include "engine/sprite_renderer.h"
#include "menus/upgrades/skill_button.h"

namespace Mox {

void SkillButtonLine::UpdateColor() {
    if (!SkillButton1 || !SkillButton2) return;
    // Tested first because a marked node may still be owned, and the undo colour must win then.
    if (SkillButton1->FlaggedForDelete() && SkillButton2->FlaggedForDelete())
        SetColor(SkillButton::colorDelete);
    else if (SkillButton1->Purchased() && SkillButton2->Purchased())
        SetColor(SkillButton::colorPurchased);
    else
        SetColor(SkillButton::colorNormal);
}

void SkillButtonLine::SetColor(glm::vec4 colour) {
    if (LineSprite)
        LineSprite->Color = colour;
    else if (LineSlicedSprite)
        LineSlicedSprite->Color = colour;
}

}  // namespace Mox
