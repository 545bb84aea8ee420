#include "core/castle_designs.h"

#include "engine/scene_object.h"
#include "engine/sprite_animator.h"

namespace Mox::Common {

namespace {

// clang-format off
constexpr CastleDesign Designs[] = {
    // The royal keep: ten towers climbing in four rows.
    {"Castle_01_Wall-01", "Castle_01_Arch-01", "Castle_01_Gate-01-Closed", "Castle_01_Gate-01-Closed",
     "Castle_01_Gate-01-Open", {245, 301, 357, 468}, {50, 28, 16, 12}, 10, {{
        //layer    x  sprite                flag clip          fx   fy  raise
        {1, -157, "Castle_01_Tower-01", "Castle_01_Flag", 30, 143, 0},
        {1,  -51, "Castle_01_Tower-02", "Castle_01_Flag", 30, 143, 0},
        {1,   56, "Castle_01_Tower-03", "Castle_01_Flag", 30, 143, 0},
        {1,  163, "Castle_01_Tower-04", "Castle_01_Flag", 30, 143, 0},
        {2, -102, "Castle_01_Tower-05", "Castle_01_Flag", 30, 143, 0},
        {2,    3, "Castle_01_Tower-06", "Castle_01_Flag", 30, 143, 0},
        {2,  110, "Castle_01_Tower-07", "Castle_01_Flag", 30, 143, 0},
        {3,  -48, "Castle_01_Tower-08", "Castle_01_Flag", 30, 143, 0},
        {3,   57, "Castle_01_Tower-09", "Castle_01_Flag", 30, 143, 0},
        // The keep's top is drawn low enough for its flag to show under the battle's resource
        // bar with the view at its highest (where the camera lifts the top row most), and
        // inside the castle picker's frame.
        {4,    3, "Castle_01_Tower-10", "Castle_01_Flag", 30, 143, 0, -66},
    }}},
    // The dwarven hold: eight squat towers in two rows between the rocks.
    {"Castle_02_Wall-01", "Castle_02_Arch-01", "Castle_02_Gate-01-Closed", "Castle_02_Gate-01-Closed",
     "Castle_02_Gate-01-Open", {230, 263, 0, 0}, {50, 28, 16, 12}, 8, {{
        {1, -136, "Castle_02_Tower-01", "Castle_02_Flag_A", 33, 180, 0},
        {1,  -45, "Castle_02_Tower-02", "Castle_02_Flag_A", 33, 160, 0},
        {1,   44, "Castle_02_Tower-03", "Castle_02_Flag_A", 33, 160, 0},
        {1,  135, "Castle_02_Tower-04", "Castle_02_Flag_A", 33, 180, 0},
        {2, -118, "Castle_02_Tower-05", "Castle_02_Flag_B", 33, 200, 0},
        {2,  -38, "Castle_02_Tower-06", "Castle_02_Flag_B", 33, 180, 0},
        {2,   37, "Castle_02_Tower-07", "Castle_02_Flag_B", 33, 180, 0},
        {2,  117, "Castle_02_Tower-08", "Castle_02_Flag_B", 33, 200, 0},
    }}},
    // The dark fortress: a portcullis before its gate, seven spires.
    {"Castle_03_Wall-01", "Castle_03_Arch-01", "Castle_03_Gate-01-Portcullis", "Castle_03_Gate-01-Closed",
     "Castle_03_Gate-01-Open", {367, 278, 259, 0}, {50, 15, 10, 10}, 7, {{
        {1, -169, "Castle_03_Tower-01", "Castle_03_Flag_A", 33,  92,   0},
        {1,  -56, "Castle_03_Tower-02", "Castle_03_Flag_A", 33,  92,   0},
        {1,   56, "Castle_03_Tower-03", "Castle_03_Flag_A", 33,  92,   0},
        {1,  169, "Castle_03_Tower-04", "Castle_03_Flag_A", 33,  92,   0},
        {2,  -99, "Castle_03_Tower-05", "Castle_03_Flag_B", 33, 275,  50},
        {2,   99, "Castle_03_Tower-06", "Castle_03_Flag_B", 33, 275,  50},
        // The middle spire is drawn a little low for the same reason.
        {3,    0, "Castle_03_Tower-07", "Castle_03_Flag_C", 33, 355, 150, -14},
    }}},
    // The ice palace: a portcullis, four slim towers and three tall ones behind.
    {"Castle_04_Wall-01", "Castle_04_Arch-01", "Castle_04_Gate-01-Portcullis", "Castle_04_Gate-01-Closed",
     "Castle_04_Gate-01-Open", {230, 228, 0, 0}, {100, 20, 16, 12}, 7, {{
        {1, -153, "Castle_04_Tower-01", "Castle_04_Flag_A", 32, 245, 100},
        {1,  -48, "Castle_04_Tower-01", "Castle_04_Flag_A", 32, 245, 100},
        {1,   50, "Castle_04_Tower-01", "Castle_04_Flag_A", 32, 245, 100},
        {1,  154, "Castle_04_Tower-01", "Castle_04_Flag_A", 32, 245, 100},
        {2, -100, "Castle_04_Tower-07", "Castle_04_Flag_B", 32, 354, 120},
        {2,    0, "Castle_04_Tower-07", "Castle_04_Flag_B", 32, 354, 120},
        {2,  100, "Castle_04_Tower-07", "Castle_04_Flag_B", 32, 354, 120},
    }}},
};
// clang-format on

}  // namespace

int ClampCastleID(int castleID) {
    return castleID >= 1 && castleID <= 3 ? castleID : 0;
}

std::string RuinSprite(std::string_view towerSprite) {
    std::string name(towerSprite);
    if (auto at = name.find("_Tower-"); at != std::string::npos) name.replace(at, 7, "_Ruin-");
    return name;
}

const CastleDesign& GetCastleDesign(int castleID) {
    return Designs[ClampCastleID(castleID)];
}

void StandTowerRows(const std::array<engine::SceneObject*, 5>& rows, const CastleDesign& design) {
    for (int row = 1; row <= 4; ++row) {
        if (rows[row] == nullptr) continue;
        const glm::vec3 at = rows[row]->LocalPosition();
        rows[row]->SetLocalPosition({at.x, design.layerHeights[row - 1], at.z});
    }
}

void HangFlag(engine::SpriteAnimator* flag, const CastleTowerPlace& place) {
    if (flag == nullptr) return;
    flag->Object().SetLocalPosition(place.flagX, place.flagY);
    flag->Play(place.flagClip);
    engine::SceneObject* holder = flag->Object().Parent();
    if (holder == nullptr || holder->Name() != "FlagHolder") return;
    const glm::vec3 at = holder->LocalPosition();
    holder->SetLocalPosition({at.x, place.flagHolderY, at.z});
}

}  // namespace Mox::Common
