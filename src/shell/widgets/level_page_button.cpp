/*
 * Swaps the picture of its own object's sprite, doing nothing if there is none.
 */
#include "shell/widgets/level_page_button.h"

#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

void LevelPageButton::Select(bool select) {
    if (auto* dot = Object().GetComponent<engine::SpriteRenderer>())
        dot->SetSprite(select ? "Menu_LS_Nav_Page_Active" : "Menu_LS_Nav_Page");
}
