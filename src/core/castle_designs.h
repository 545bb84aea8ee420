#pragma once
/// How each of the four castles is put together out of sprites: its front (wall, arch, gate), the
/// heights of its four tower rows, and where each castle tower and its flag stand. The battle's
/// castle and the menu's castle are built from the same designs, so the two always match.

#include <array>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class SpriteAnimator;
}  // namespace engine

namespace Mox::Common {

struct CastleTowerPlace {
    int layer = 1;  // tower row 1 (front) to 4 (back)
    float x = 0;    // along its row
    const char* sprite = "";
    const char* flagClip = "";
    float flagX = 0, flagY = 0;  // flag relative to its holder, at its tower's foot unless moved
    float smokeRaise = 0;        // lifts the smoke over a fallen tower up to where its body was
    // Where the holder the flag hangs from stands on the tower, for a tower drawn with its top
    // lower than the flag's place: the flag keeps its place relative to the holder.
    float flagHolderY = 0;
};

struct CastleDesign {
    const char* wall;
    const char* arch;
    const char* startGate;              // what the gate shows while every gate stands
    const char* outerFallen;            // after the outer gate falls (castles with two gates)
    const char* open;                   // after the main gate falls
    std::array<float, 4> layerHeights;  // tower rows 1 to 4, also the camera's wall offsets
    std::array<float, 4> parallaxRates;
    int towerCount;
    std::array<CastleTowerPlace, 10> towers;
};

/// Castles 0 to 3; any other number gives castle 0.
const CastleDesign& GetCastleDesign(int castleID);
int ClampCastleID(int castleID);
/// What is left standing of a castle tower once it falls: "Castle_01_Tower-03" leaves
/// "Castle_01_Ruin-03".
std::string RuinSprite(std::string_view towerSprite);
/// Stands tower rows 1 to 4 at the design's heights, each keeping its place across and in depth.
/// Entry 0 of the rows is left where it is; a missing row is passed over.
void StandTowerRows(const std::array<engine::SceneObject*, 5>& rows, const CastleDesign& design);
/// Hangs a tower's flag where the tower's place puts it and waves it with the place's clip. The
/// holder it hangs from (the flag's parent, named "FlagHolder") is stood where the place says; a
/// flag hung straight on its tower moves alone.
void HangFlag(engine::SpriteAnimator* flag, const CastleTowerPlace& place);

}  // namespace Mox::Common
