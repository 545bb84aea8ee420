/*
 * Picks the cavern roof's light or dark sprites for its row and breaks the roof open at one
 * column. SetY dresses the pieces and may move the background bands; SetDug later works on the
 * same objects, and pieces that are absent are skipped.
 */
#include "battle/ground/boss_tile_script.h"

#include "engine/particles.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

namespace Mox {

void BossTileScript::Start() {
    if (DugSprite) DugSprite->Object().SetActive(false);
}

void BossTileScript::SetRoofSprite(const std::string& name, int y) {
    if (auto* piece = Object().FindDeep(name))
        if (auto* sprite = piece->GetComponent<engine::SpriteRenderer>())
            sprite->SetSprite("Dirt_Cavern-Dirt-Top-" + LorD(y));
}

void BossTileScript::SetY(int y) {
    Y = y;
    for (const char* name : {"Roof00", "Roof01", "Roof02", "Roof03", "Roof04", "RoofLeft", "RoofRight"})
        SetRoofSprite(name, y);
    if (DugSprite) DugSprite->SetSprite("Dirt_Cavern-Opening-" + LorD(y));
    // Row 6 gives "L" and goes on to the shifts, row 7 stops here. The shifts add to the present
    // positions, so a second call with an even row moves the bands again.
    if (LorD(y) != "L") return;
    // The cavern's bands go on with the light and dark alternation of the rows above.
    auto shift = [](engine::SceneObject* band, float dy) {
        if (!band) return;
        glm::vec3 at = band->LocalPosition();
        band->SetLocalPosition({at.x, at.y + dy, at.z});
    };
    shift(BackgroundRow0_Dark, -100);
    shift(BackgroundRow2_Dark, -100);
    shift(BackgroundRow1_Light, 100);
    shift(BackgroundRow3_Light, 100);
}

void BossTileScript::SetDug(bool dug, int xColumn, float xPosition) {
    if (!dug) {
        // Only the opening is hidden; a roof piece and fog switched off earlier stay off.
        if (DugSprite) DugSprite->Object().SetActive(false);
        return;
    }
    if (DugSprite) {
        glm::vec3 at = DugSprite->Object().LocalPosition();
        DugSprite->Object().SetLocalPosition({xPosition, at.y, at.z});
        DugSprite->Object().SetActive(true);
    }
    // A column outside 0 to 4 leaves the roof whole, though the opening still shows.
    if (xColumn >= 0 && xColumn < static_cast<int>(Roof.size()) && Roof[xColumn])
        Roof[xColumn]->SetActive(false);
    for (const char* fog : {"BossFogLeft", "BossFogRight"})
        if (auto* side = Object().FindDeep(fog)) {
            if (auto* particles = side->GetComponent<engine::ParticleSystem>()) particles->Stop();
            side->SetActive(false);
        }
}

glm::vec3 BossTileScript::Position() const {
    return Object().LocalPosition();
}

void BossTileScript::SetPosition(glm::vec3 local) {
    Object().SetLocalPosition(local);
}

}  // namespace Mox
