/*
 * Holds one ground tile's contents and dug sides, and keeps its picture and its collision walls in
 * step with them. State comes in through SetActive, the SetDug family and the resource and crater
 * methods, and most of these end in DisplayTileType, which hides the optional overlays, draws
 * again from the current fields and refreshes the walls. Overlays are child objects made on first
 * need and reused, so a redraw toggles and re-sprites them instead of rebuilding. Shade comes from
 * the row's parity and ice from the level's next enemy row, so a change in the level shows only
 * after another redraw.
 */
#include "battle/ground/ground_tile_script.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/cell_code.h"
#include "core/game_state.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/body.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "shell/widgets/sparkle_script.h"

namespace Mox {

using Common::Utils::RelicType;
using Common::Utils::TileType;

namespace {

// Can be null when no game state exists, so callers test it before reading the level.
const Common::GameState* Level() {
    return Common::Utils::gameState.get();
}

/// What a deposit looks like while it lies in undug dirt.
struct DepositPicture {
    TileType type;
    const char* sprite;
};

// clang-format off
constexpr DepositPicture DepositPictures[] = {
    {TileType::Gold,         "Dirt_Resources-Gold-LGE"},
    {TileType::GoldSmall,    "Dirt_Resources-Gold-SML"},
    {TileType::Crystal,      "Dirt_Resources-Crystal-LGE"},
    {TileType::CrystalSmall, "Dirt_Resources-Crystal-SML"},
    {TileType::Diamond,      "Dirt_Resources-Diamond-LGE"},
    {TileType::DiamondSmall, "Dirt_Resources-Diamond-SML"},
    {TileType::Map,          "Dirt_Resources-Map"},
};
// clang-format on

/// The deposit's picture, or null for a tile that holds none.
const char* DepositSprite(TileType type) {
    for (const auto& deposit : DepositPictures)
        if (deposit.type == type) return deposit.sprite;
    return nullptr;
}

/// Gold, crystal or diamonds, large or small: what glints while it lies in the ground.
bool IsTreasure(TileType type) {
    return type == TileType::Gold || type == TileType::GoldSmall || type == TileType::Crystal ||
           type == TileType::CrystalSmall || type == TileType::Diamond || type == TileType::DiamondSmall;
}

// How far each overlay stands in front of the ground picture (smaller is nearer), so that they
// stack in one order on every tile: texture, mask, tunnel blends, relic, crater, power orb.
constexpr float TextureDepth = -0.001f;
// Nearer than the dirt texture at -0.001, and still behind the blends, relic, crater and orb.
constexpr float StoneMaskDepth = -0.004f;
constexpr float TunnelBlendDepth = -0.011f;
constexpr float RelicDepth = -0.012f;
constexpr float CraterDepth = -0.013f;
// Just a hair nearer than the crater, because AddSpecialPowerOrb puts both on one tile and the orb
// has to stay visible.
constexpr float PowerOrbDepth = -0.0131f;
/// The stone stands just in front of the tile's own stone depth.
constexpr float StoneInFront = 0.01f;
/// The dug tunnel's back wall lies far behind everything on the tile.
constexpr float TunnelBackDepth = 9.8f;
/// The stone back walls overlap from row to row, each one a little nearer than the row above.
constexpr float StoneBackStepPerRow = 0.0001f;
/// A tile's glint and effect sit just in front of (or behind) what they belong to.
constexpr float JustInFront = -0.001f;
// Relative to the dirt texture the sparkle hangs from, so the glint ends up at -0.0011 in the
// tile's frame.
constexpr float GlintInFront = -0.0001f;

}  // namespace

void GroundTileScript::Setup(engine::SceneObject& parent, glm::vec3 position, int x, int y, float stoneZ) {
    X = x;
    Y = y;
    Object().SetParent(&parent);
    Object().SetLocalPosition(position);
    StoneAdjustedZIndex = stoneZ;
    // A stone overlay that already exists is moved by stoneZ from where it stands; one made later
    // by DisplayTileType takes its depth from StoneAdjustedZIndex.
    if (StoneOverlay) {
        glm::vec3 at = StoneOverlay->Object().LocalPosition();
        StoneOverlay->Object().SetLocalPosition({at.x, at.y, at.z + stoneZ});
    }
    // The first redraw shows it.
    Object().SetActive(false);
}

// --- Walls for thrown bodies ----------------------------------------------------------------

namespace {

// The tunnel is drawn 70 units wide on a 100-unit tile. A bend is a quarter ring about the
// tile corner between its two open sides, with an inner radius of 15 and an outer one of 85;
// the tunnel's end is a half circle of radius 35 about the tile's centre.
constexpr float HalfTile = 50;
constexpr float HalfTunnel = 35;
// 50 - 35 = 15: the strip of earth between the tunnel's edge and the tile's edge, which is also
// the inner radius of a bend.
constexpr float WallBand = HalfTile - HalfTunnel;
constexpr float BendOuterRadius = HalfTile + HalfTunnel;
// How far the round walls reach back into the earth behind the drawn edge.
constexpr float RoundWallDepth = 20;
// The flat pieces that stand in for a curve overlap a little, so no seam opens between them.
constexpr float RoundWallOverlap = 8;
constexpr float Pi = std::numbers::pi_v<float>;

// One bit a side, so a set of open sides is a number from 0 to 15, and north with east is 3.
enum Side { North = 1, East = 2, South = 4, West = 8 };

struct Corner {
    int sideA, sideB;
    glm::vec2 at;
};

// Listed clockwise from the north-east, so the entry two places on is the diagonally opposite
// corner. TunnelWalls relies on this order.
constexpr Corner Corners[] = {
    {North, East, {HalfTile, HalfTile}},
    {South, East, {HalfTile, -HalfTile}},
    {South, West, {-HalfTile, -HalfTile}},
    {North, West, {-HalfTile, HalfTile}},
};

// A box in the tile's frame, with y pointing north. The size is given before turning, and degrees
// count anticlockwise from east.
struct WallPiece {
    glm::vec2 centre;
    glm::vec2 size;
    float degrees = 0;
};

/// Flat pieces standing in for an arc of a circle about `centre`: each touches the circle at an
/// even step across the span and reaches back away from the centre, into the earth.
void RoundWall(std::vector<WallPiece>& out, glm::vec2 centre, float radius, float middleDegrees, int pieces,
               float spanDegrees) {
    const float step = spanDegrees / static_cast<float>(pieces);
    // The tangent gives the length at which neighbouring flat pieces just meet on the circle,
    // before the overlap is added. For a bend in three pieces of 30 degrees that is 2 * 85 *
    // tan(15) = 45.5, plus 8; for a tunnel end in one piece of 90 degrees it is 70 plus 8.
    const float length = 2 * radius * std::tan(step / 2 * Pi / 180) + RoundWallOverlap;
    for (int i = 0; i < pieces; ++i) {
        // Middle of piece i. A bend about the north-east corner has its middle at -135 degrees, so
        // its three pieces face -165, -135 and -105.
        const float degrees = middleDegrees - spanDegrees / 2 + step * (static_cast<float>(i) + 0.5f);
        const glm::vec2 outwards{std::cos(degrees * Pi / 180), std::sin(degrees * Pi / 180)};
        // The box is centred half its depth beyond the radius, which puts its inner face on the
        // drawn edge and its whole depth in the earth.
        out.push_back({centre + outwards * (radius + RoundWallDepth / 2), {RoundWallDepth, length}, degrees});
    }
}

float DegreesOf(glm::vec2 v) {
    return std::atan2(v.y, v.x) * 180 / Pi;
}

/// The walls of a dug tile with these open sides, in the tile's own frame.
std::vector<WallPiece> TunnelWalls(int open) {
    // Straight walls come first, one for each closed side, then the corners add pillars and
    // curves. Open north and south gives only the east and west strips plus four pillars... of
    // which none apply, as no corner has both its sides open.
    std::vector<WallPiece> walls;
    const auto isOpen = [open](int side) { return (open & side) != 0; };
    // 35 + 7.5 = 42.5, the middle of the strip that runs from 35 to 50.
    constexpr float band = HalfTunnel + WallBand / 2;
    if (!isOpen(North)) walls.push_back({{0, band}, {2 * HalfTile, WallBand}});
    if (!isOpen(South)) walls.push_back({{0, -band}, {2 * HalfTile, WallBand}});
    if (!isOpen(East)) walls.push_back({{band, 0}, {WallBand, 2 * HalfTile}});
    if (!isOpen(West)) walls.push_back({{-band, 0}, {WallBand, 2 * HalfTile}});
    for (int i = 0; i < 4; ++i) {
        const Corner& corner = Corners[i];
        const Corner& facing = Corners[(i + 2) % 4];
        const bool cornerOpen = isOpen(corner.sideA) && isOpen(corner.sideB);
        const bool cornerClosed = !isOpen(corner.sideA) && !isOpen(corner.sideB);
        const bool facingOpen = isOpen(facing.sideA) && isOpen(facing.sideB);
        const bool facingClosed = !isOpen(facing.sideA) && !isOpen(facing.sideB);
        // With north and east open, the north-east corner gets a 15 by 15 pillar centred on (42.5,
        // 42.5), and since south and west are both closed the bend's outer wall follows. With
        // three sides open the facing corner is not closed, so only pillars are added.
        if (cornerOpen) {
            // The earth left standing inside a bend, or between two open sides.
            const glm::vec2 inwards{corner.at.x > 0 ? -1.0f : 1.0f, corner.at.y > 0 ? -1.0f : 1.0f};
            walls.push_back({corner.at + inwards * (WallBand / 2), {WallBand, WallBand}});
            // The outside of a bend: a quarter circle about this corner, across the tile.
            if (facingClosed) RoundWall(walls, corner.at, BendOuterRadius, DegreesOf(-corner.at), 3, 90);
        } else if (cornerClosed && !facingOpen) {
            // The rounded end of the tunnel, or of a tile dug on its own.
            RoundWall(walls, {0, 0}, HalfTunnel, DegreesOf(corner.at), 1, 90);
        }
    }
    return walls;
}

}  // namespace

void GroundTileScript::UpdatePhysicsWalls() {
    if (solidEarth == nullptr)
        solidEarth = &Object().AddComponent<engine::StaticBody>(
            glm::vec2{Common::Utils::GroundTileSize, Common::Utils::GroundTileSize});
    // The full-tile block and the tunnel walls take turns: undug earth is solid all through, and a
    // dug tile must let bodies into its middle.
    solidEarth->SetEnabled(!Dug);
    const int open =
        (DugNorth ? North : 0) | (DugEast ? East : 0) | (DugSouth ? South : 0) | (DugWest ? West : 0);
    // -1 stands for undug and cannot clash with 0, which is a dug tile with all its sides closed.
    const int wanted = Dug ? open : -1;
    // Each redraw comes through here, so the wall objects are rebuilt only when the dug state or
    // the open sides have changed.
    if (wanted == tunnelWallSides) return;
    tunnelWallSides = wanted;
    if (tunnelWalls != nullptr) {
        engine::Destroy(*tunnelWalls);
        tunnelWalls = nullptr;
    }
    if (Dug) BuildTunnelWalls(open);
}

void GroundTileScript::BuildTunnelWalls(int openSides) {
    auto& scene = Object().GetScene();
    // Hung under the tile, so the pieces can use tile coordinates and one Destroy of this holder
    // clears the set.
    tunnelWalls = &scene.Create("TunnelWalls", &Object());
    for (const WallPiece& piece : TunnelWalls(openSides)) {
        auto& wall = scene.Create("Wall", tunnelWalls);
        wall.SetLocalPosition({piece.centre.x, piece.centre.y, 0});
        wall.SetLocalRotation(piece.degrees);
        wall.AddComponent<engine::StaticBody>(piece.size);
    }
}

void GroundTileScript::SetActive(std::string_view code, bool dug, bool dugNorth, bool dugEast, bool dugSouth,
                                 bool dugWest) {
    // Despite the name, this neither shows the object nor redraws it; it loads the state and
    // refreshes the walls. The picture follows with the next DisplayTileType.
    SetTileType(code);
    Dug = dug;
    DugNorth = dugNorth;
    DugEast = dugEast;
    DugSouth = dugSouth;
    DugWest = dugWest;
    UpdatePhysicsWalls();
}

void GroundTileScript::SetActive(std::string_view code, bool dug) {
    SetActive(code, dug, false, false, false, false);
}

void GroundTileScript::SetTileType(std::string_view code) {
    const auto* level = Level();
    // Filled with the tile's present values first, so whatever ReadCellCode leaves untouched is
    // written back unchanged below.
    Common::CellReading reading;
    reading.BlockedNorth = BlockedNorth;
    reading.BlockedEast = BlockedEast;
    reading.BlockedSouth = BlockedSouth;
    reading.BlockedWest = BlockedWest;
    reading.RelicNumber = RelicNumber;
    reading.Relic = RelicType;
    Common::ReadCellCode(code, level && level->MapAlreadyCollected, level && level->RelicAlreadyCollected,
                         reading);
    TileType = reading.Type;
    BlockedNorth = reading.BlockedNorth;
    BlockedEast = reading.BlockedEast;
    BlockedSouth = reading.BlockedSouth;
    BlockedWest = reading.BlockedWest;
    RelicNumber = reading.RelicNumber;
    RelicType = reading.Relic;
}

// --- Looks ---------------------------------------------------------------------------------

std::string GroundTileScript::LorD() const {
    // Even rows are light and odd rows dark, so rows next to each other always differ.
    return Y % 2 == 0 ? "L" : "D";
}

std::string GroundTileScript::LorDOpposite() const {
    return Y % 2 == 0 ? "D" : "L";
}

std::string GroundTileScript::BinaryVary() const {
    return X == 1 || X == 3 ? "02" : "01";
}

std::string GroundTileScript::IceSuffix() const {
    const auto* level = Level();
    // With the next enemy row at 4, rows 5 and below are iced and row 4 is not.
    return level && level->NextEnemySpawnGroundLevel < Y ? "-Ice" : "";
}

std::string GroundTileScript::IceTopSuffix() const {
    const auto* level = Level();
    if (!level || level->NextEnemySpawnGroundLevel >= Y) return "";
    // With the next enemy row at 4, row 5 gets the ice's top edge and row 6 onwards plain ice.
    return Y == level->NextEnemySpawnGroundLevel + 1 ? "-Ice-Top" : "-Ice";
}

std::string GroundTileScript::GroundSpriteName() const {
    // Empty for a tile of type None, whose ground renderer DrawGround disables.
    return GroundSprite && GroundSprite->Component::Enabled() ? GroundSprite->SpriteName() : "";
}

std::string GroundTileScript::StoneOverlayName() const {
    return StoneOverlay && StoneOverlay->Object().ActiveSelf() ? StoneOverlay->SpriteName() : "";
}

engine::SpriteRenderer& GroundTileScript::Overlay(engine::SpriteRenderer*& slot, const char* name,
                                                  glm::vec3 at, engine::SceneObject* parent) {
    // Name, position and parent count only when the child is made; later calls return it where it
    // stands. The slot is a reference to the member pointer, so the new renderer is remembered
    // there.
    if (!slot) {
        auto& child = Object().GetScene().Create(name, parent ? parent : &Object());
        child.SetLocalPosition(at);
        slot = &child.AddComponent<engine::SpriteRenderer>();
    }
    return *slot;
}

void GroundTileScript::Hide(engine::SpriteRenderer* overlay) {
    if (overlay) overlay->Object().SetActive(false);
}

void GroundTileScript::Show(engine::SpriteRenderer& overlay, std::string_view sprite) {
    // An empty name keeps the sprite already set, which DrawGround uses for a tunnel's mask.
    if (!sprite.empty()) overlay.SetSprite(sprite);
    overlay.Object().SetActive(true);
}

std::string GroundTileScript::DugShape() const {
    // Pairs are tested before single sides, or a through tunnel would be named as a dead end. With
    // three or four sides dug the first matching pair wins: north, east and south give "NE".
    if (DugNorth && DugEast) return "NE";
    if (DugNorth && DugWest) return "NW";
    if (DugNorth && DugSouth) return "NS";
    if (DugNorth) return "N";
    if (DugEast && DugWest) return "EW";
    if (DugEast && DugSouth) return "SE";
    if (DugEast) return "E";
    if (DugSouth && DugWest) return "SW";
    if (DugSouth) return "S";
    if (DugWest) return "W";
    return "";
}

void GroundTileScript::DisplayTileType() {
    Object().SetActive(true);
    // Everything optional goes dark first, so what an earlier type or state showed cannot linger;
    // the steps below turn on only what applies now.
    for (auto* overlay : {StoneOverlay, StoneOverlayMask, RelicTexture, CraterTexture, resourceAnimation})
        Hide(overlay);
    if (resourceEffect) resourceEffect->SetActive(false);

    // These two must exist before DrawGround, which uses both pointers for stone, lava and tunnels
    // without testing them.
    if (IsStoneOrTunnelOrLava()) {
        Overlay(StoneOverlay, "Stone", {0, 0, StoneAdjustedZIndex - StoneInFront});
        Overlay(StoneOverlayMask, "StoneMask", {0, -40, StoneMaskDepth})
            .SetSprite("Dirt_Mask-Stone-" + LorDOpposite());
    }
    if (hasCrater) {
        auto& crater = Overlay(CraterTexture, "Crater", {0, 0, CraterDepth});
        Show(crater, IsStoneOrTunnel() ? "Effects_Scorched_Stone" : "Effects_Scorched_Dirt-" + LorD());
    }

    DrawGround();
    const bool resource = IsTreasure(TileType);
    // A tile of type Power already had its orb shown by DrawGround; this covers an orb placed on
    // another type.
    if (hasSpecialPowerOrb && TileType != TileType::Power) ShowPowerOrb();
    // Has to follow DrawGround, which makes the dirt texture that the sparkle hangs from.
    ShowSparkle(resource && !Dug);

    // The texture stays only on undug dirt and what lies in it.
    const bool textured = !Dug && (TileType == TileType::Dirt || TileType == TileType::Map || resource);
    if (DirtTexture) DirtTexture->Object().SetActive(textured);
    UpdatePhysicsWalls();
}

void GroundTileScript::DrawGround() {
    // An earlier draw may have left the renderer disabled or transparent, so both are reset before
    // the type decides.
    GroundSprite->SetEnabled(true);
    GroundSprite->Color = {1, 1, 1, 1};
    GroundSprite->SetSprite("Dirt_Dirt-" + LorD());
    const bool tunnel = IsRelicOrTunnelTileType();
    if (TileType == TileType::None) {
        GroundSprite->SetEnabled(false);
    } else if (Dug && !tunnel) {
        // A tile in row 3 dug to the north and south gets "Dirt_Tunnel-NS-D".
        GroundSprite->SetSprite("Dirt_Tunnel-" + DugShape() + "-" + LorD());
    } else if (TileType == TileType::Stone || TileType == TileType::Lava) {
        const char* stone = TileType == TileType::Stone ? "Dirt_Stone-01" : "Dirt_Stone-Lava-01";
        Show(*StoneOverlay, stone + IceTopSuffix());
        Show(*StoneOverlayMask, "Dirt_Mask-Stone-" + LorDOpposite());
    } else if (tunnel) {
        // Transparent, so the back wall placed by SetDug shows through the passage. The renderer
        // stays enabled, unlike for type None.
        if (Dug) GroundSprite->Color = {1, 1, 1, 0};
        if (!Dug) DrawRelicPiece();
        // The plain mask is set before StoneTunnelPiece runs, because that call may swap in the
        // tunnel mask. Setting it afterwards would undo the swap.
        StoneOverlayMask->SetSprite("Dirt_Mask-Stone-" + LorDOpposite());
        Show(*StoneOverlay, StoneTunnelPiece() + IceTopSuffix());
        Show(*StoneOverlayMask, "");
        DrawTunnelBlends();
    } else {
        auto& texture = Overlay(DirtTexture, "Texture", {0, 0, TextureDepth});
        if (TileType == TileType::Power)
            ShowPowerOrb();
        else if (const char* deposit = DepositSprite(TileType))
            texture.SetSprite(deposit);
        else
            texture.SetSprite("Dirt_Texture-" + BinaryVary() + "-" + LorD());
    }
}

void GroundTileScript::ShowPowerOrb() {
    auto& orb = Overlay(resourceAnimation, "PowerOrb", {0, 0, PowerOrbDepth});
    // The animator is added and started once; later redraws only show the orb again.
    if (!orb.Object().GetComponent<engine::SpriteAnimator>())
        orb.Object().AddComponent<engine::SpriteAnimator>().Play("PowerOrb");
    orb.Object().SetActive(true);
    ShowResourceEffect(Effect_PowerOrb, orb.Object(), {0, 0}, true);
    if (DirtTexture) DirtTexture->Object().SetActive(false);
}

// One effect a tile: made where it is first asked for, and afterwards only shown again there.
void GroundTileScript::ShowResourceEffect(const std::string& effect, engine::SceneObject& parent,
                                          glm::vec2 at, bool inFront) {
    // Once made, the effect keeps its name, parent and place, and the arguments are ignored. To
    // change it, call DestroyResourceEffect first, as ClearResourcesFromTile does before an orb
    // replaces a relic's glint.
    if (!resourceEffect) {
        auto& object = Object().GetScene().Create("ResourceEffect", &parent);
        object.SetLocalPosition({at.x, at.y, inFront ? JustInFront : -JustInFront});
        object.AddComponent<engine::ParticleSystem>().UseEffect(effect);
        resourceEffect = &object;
        resourceEffectName = effect;
    }
    resourceEffect->SetActive(true);
}

void GroundTileScript::DestroyResourceEffect() {
    if (!resourceEffect) return;
    GetWorld().Destroy(*resourceEffect);
    // Clearing the pointer lets the next ShowResourceEffect make a new effect.
    resourceEffect = nullptr;
    resourceEffectName.clear();
}

// Gold, crystal and diamonds twinkle now and then while they lie in the ground.
void GroundTileScript::ShowSparkle(bool resource) {
    if (!resource) {
        if (resourceSparkle) resourceSparkle->Object().SetActive(false);
        return;
    }
    // Without a dirt texture nothing is made, and a later redraw tries again. The positions are
    // set up from the tile's type at this moment only.
    if (!resourceSparkle && DirtTexture) {
        auto& holder = Object().GetScene().Create("Sparkle", &DirtTexture->Object());
        holder.SetLocalPosition({0, 0, GlintInFront});
        auto& glint = Object().GetScene().Create("Glint", &holder);
        auto& star = glint.AddComponent<engine::SpriteRenderer>();
        star.SetSprite("FX_Glint");
        glint.SetActive(false);
        resourceSparkle = &holder.AddComponent<SparkleScript>();
        resourceSparkle->SparkleSprite = &star;
        resourceSparkle->SetupPositions(TileType);
    }
    if (resourceSparkle) resourceSparkle->Object().SetActive(true);
}

std::string GroundTileScript::ResourceEffectName() const {
    // Looks at the whole parent chain, since the effect can be active itself while the orb or
    // relic it hangs from is hidden.
    return resourceEffect && resourceEffect->ActiveInHierarchy() ? resourceEffectName : "";
}

bool GroundTileScript::SparkleShown() const {
    return resourceSparkle && resourceSparkle->Object().ActiveInHierarchy();
}

// Old stone tunnels: the piece follows the two open sides and how many of them are dug.
std::string GroundTileScript::StoneTunnelPiece() {
    // Open sides come from the level's blocked flags and fix the shape; the dug flags only choose
    // how much of it is uncovered.
    const bool n = !BlockedNorth, e = !BlockedEast, s = !BlockedSouth, w = !BlockedWest;
    const std::string tunnelMask = "Dirt_Mask-Stone-Tunnel-" + LorDOpposite();
    auto piece = [&](const char* pair, bool firstDug, bool secondDug, const char* first, bool throughMask) {
        std::string name = std::string("Dirt_Stone-Tunnel-") + pair;
        // The first side decides: north-south with neither dug is "NS-Full", with north alone
        // "NS-N", with both "NS". South alone still shows as full.
        if (!firstDug) return name + "-Full";
        if (!secondDug) return name + "-" + first;
        // Swaps the mask as a side effect, so the mask overlay must exist before this method is
        // called.
        if (throughMask) StoneOverlayMask->SetSprite(tunnelMask);
        return name;
    };
    if (n && s) return piece("NS", DugNorth, DugSouth, "N", true);
    if (n && e) return piece("NE", DugNorth, DugEast, "N", false);
    if (n && w) return piece("NW", DugNorth, DugWest, "N", false);
    // Spelled out because either end can be dug alone here, and each has its own picture.
    if (e && w) {
        if (DugEast && DugWest) return "Dirt_Stone-Tunnel-EW";
        if (DugEast) return "Dirt_Stone-Tunnel-EW-E";
        if (DugWest) return "Dirt_Stone-Tunnel-EW-W";
        return "Dirt_Stone-Tunnel-EW-Full";
    }
    if (s && e) return piece("SE", DugEast, DugSouth, "E", true);
    if (s && w) return piece("SW", DugWest, DugSouth, "W", true);
    // No level has a tunnel cell with other than two open sides; it shows as a closed passage.
    return "Dirt_Stone-Tunnel-NS-Full";
}

void GroundTileScript::DrawRelicPiece() {
    const auto* level = Level();
    // Without a level or a positive relic count no piece name can be formed, and the relic overlay
    // stays hidden.
    if (!IsRelicTileType() || !level || level->RelicCount <= 0) return;
    auto& relic = Overlay(RelicTexture, "RelicTest", {0, 0, RelicDepth});
    relic.SetSprite("Dirt_Resources-Relic-" + std::to_string(RelicNumber) + "of" +
                    std::to_string(level->RelicCount));
    // Where each piece lies so that the pieces of one relic do not cover each other's glint.
    // The glint rises from beside the piece, behind it.
    struct Place {
        int count, piece;
        glm::vec2 at, glint;
        bool small;
    };
    static constexpr Place Places[] = {
        {2, 1, {7, 0}, {-7, -8}, false}, {2, 2, {-3, 0}, {7, -8}, false},  {3, 1, {9, 0}, {-8, -1}, false},
        {3, 2, {-4, 0}, {8, 0}, false},  {3, 3, {1, 5}, {0, -12}, true},   {4, 1, {10, -5}, {-8, 3}, true},
        {4, 2, {-1, -5}, {8, 3}, true},  {4, 3, {10, 5}, {-8, -10}, true}, {4, 4, {-3, 5}, {8, -10}, true},
    };
    // Stays null for a count or number not in the table; the piece then lies in the centre without
    // a glint. Piece 3 of 3 lies at (1, 5) with the small glint 12 units below it.
    const Place* place = nullptr;
    for (const Place& candidate : Places)
        if (candidate.count == level->RelicCount && candidate.piece == RelicNumber) place = &candidate;
    const float z = relic.Object().LocalPosition().z;
    relic.Object().SetLocalPosition(place ? glm::vec3{place->at, z} : glm::vec3{0, 0, z});
    // The glint's offset is relative to the relic, its parent, so it moves with the piece.
    if (place)
        ShowResourceEffect(place->small ? Effect_RelicSmall : Effect_Relic, relic.Object(), place->glint,
                           false);
    relic.Object().SetActive(true);
}

void GroundTileScript::DrawTunnelBlends() {
    auto blend = [&](engine::SpriteRenderer* piece, bool dug, const char* side, const std::string& shade) {
        // Only sides prepared by a SetTunnelBlend call have a blend.
        if (!piece) return;
        piece->SetSprite(std::string("Dirt_Stone-Tunnel-End-") + side + "-" +
                         (dug ? "O" : shade + IceSuffix()));
    };
    // North and south neighbours lie in rows of the other shade, east and west ones in the same
    // row. In row 4 without ice, an undug north end is "N-D" and an undug east end "E-L"; a dug
    // side is "O" in any row.
    blend(TunnelBlendNorth, DugNorth, "N", LorDOpposite());
    blend(TunnelBlendEast, DugEast, "E", LorD());
    blend(TunnelBlendWest, DugWest, "W", LorD());
    blend(TunnelBlendSouth, DugSouth, "S", LorDOpposite());
}

void GroundTileScript::SetTunnelBlendNorth() {
    // Makes the overlay without a sprite; DrawTunnelBlends picks one at the next redraw of a
    // tunnel or relic tile. The other three work alike.
    Overlay(TunnelBlendNorth, "Blend_North", {0, 0, TunnelBlendDepth});
}

void GroundTileScript::SetTunnelBlendEast() {
    Overlay(TunnelBlendEast, "Blend_East", {0, 0, TunnelBlendDepth});
}

void GroundTileScript::SetTunnelBlendSouth() {
    Overlay(TunnelBlendSouth, "Blend_South", {0, 0, TunnelBlendDepth});
}

void GroundTileScript::SetTunnelBlendWest() {
    Overlay(TunnelBlendWest, "Blend_West", {0, 0, TunnelBlendDepth});
}

// --- Digging -------------------------------------------------------------------------------

void GroundTileScript::SetDug(bool dug) {
    Dug = dug;
    // Made on the first call, even with dug false, and not altered by later ones. The stone back
    // wall is therefore decided by the type the tile has at that time, so SetTileType has to come
    // before.
    if (!background) {
        auto& back = Overlay(background, "Background", {0, 0, TunnelBackDepth});
        back.Object().SetName("Background_" + std::to_string(Y) + "_" + std::to_string(X));
        back.SetSprite("Dirt_Tunnel-BG-" + BinaryVary() + "-" + LorD());
        if (IsRelicOrTunnelTileType())
            Overlay(stoneBackground, "StoneBackground", {0, 0, -StoneBackStepPerRow * Y}, &back.Object())
                .SetSprite("Dirt_Stone-BG-01");
    }
    DisplayTileType();
}

void GroundTileScript::SetDugNorth(bool dug) {
    // Changes this tile's side alone; the neighbour's matching side needs its own call. Like the
    // other side setters, it also makes a hidden tile visible through the redraw.
    DugNorth = dug;
    DisplayTileType();
}

void GroundTileScript::SetDugEast(bool dug) {
    DugEast = dug;
    DisplayTileType();
}

void GroundTileScript::SetDugSouth(bool dug) {
    DugSouth = dug;
    DisplayTileType();
}

void GroundTileScript::SetDugWest(bool dug) {
    DugWest = dug;
    DisplayTileType();
}

// --- What the tile is and holds ------------------------------------------------------------

glm::vec3 GroundTileScript::Position() const {
    return Object().LocalPosition();
}

void GroundTileScript::SetPosition(glm::vec3 local) {
    Object().SetLocalPosition(local);
}

bool GroundTileScript::IsActive() const {
    return Object().ActiveSelf();
}

bool GroundTileScript::IsSelectable() const {
    // Dug tiles can be selected too; only hidden tiles, lava and empty cells are ruled out.
    return IsActive() && TileType != TileType::Lava && TileType != TileType::None;
}

bool GroundTileScript::IsStoneOrTunnelOrLava() const {
    return IsStoneOrTunnel() || TileType == TileType::Lava;
}

bool GroundTileScript::IsStoneOrTunnel() const {
    return TileType == TileType::Tunnel || TileType == TileType::Relic || TileType == TileType::Stone;
}

bool GroundTileScript::IsStoneOrLava() const {
    return TileType == TileType::Stone || TileType == TileType::Lava;
}

bool GroundTileScript::IsRelicOrTunnelTileType() const {
    return TileType == TileType::Tunnel || TileType == TileType::Relic;
}

bool GroundTileScript::HasPowerOrb() const {
    // An orb comes either from the level's own tile type or from AddSpecialPowerOrb, which leaves
    // the type alone.
    return TileType == TileType::Power || hasSpecialPowerOrb;
}

void GroundTileScript::ClearResourcesFromTile() {
    switch (TileType) {
        case TileType::Gold:
        case TileType::GoldSmall:
        case TileType::Crystal:
        case TileType::CrystalSmall:
        case TileType::Diamond:
        case TileType::DiamondSmall:
        case TileType::Power:
        case TileType::Map:
            // Back to plain dirt, while a relic becomes an ordinary tunnel so that its stone
            // passage remains. Stone, lava and empty cells keep their type.
            TileType = TileType::Dirt;
            break;
        case TileType::Relic:
            TileType = TileType::Tunnel;
            break;
        default:
            break;
    }
    hasSpecialPowerOrb = false;
    // Destroyed before the redraw, so an effect made for the old contents is not shown again for
    // new ones. The crater flag is left as it is.
    DestroyResourceEffect();
    DisplayTileType();
}

void GroundTileScript::AddSpecialPowerOrb() {
    // Must come first, because clearing also resets the orb flag set below. Its own redraw happens
    // before the new flags are set, hence the second one.
    ClearResourcesFromTile();
    hasSpecialPowerOrb = true;
    hasCrater = true;
    DisplayTileType();
}

void GroundTileScript::AddCrater() {
    ClearResourcesFromTile();
    hasCrater = true;
    DisplayTileType();
}

void GroundTileScript::UsePowerOrb() {
    // Covers both kinds of orb. The effect is not destroyed here; the redraw switches it off along
    // with the orb.
    if (TileType == TileType::Power) TileType = TileType::Dirt;
    hasSpecialPowerOrb = false;
    DisplayTileType();
}

void GroundTileScript::SetCurrentTower(TowerScript* tower) {
    // A building takes the place of any deposit or orb. Passing null would still strip the tile,
    // so removal goes through ClearCurrentBuilding.
    ClearResourcesFromTile();
    CurrentTower = tower;
}

void GroundTileScript::SetCurrentSupport(SupportScript* support) {
    ClearResourcesFromTile();
    CurrentSupport = support;
}

void GroundTileScript::ClearCurrentBuilding() {
    // Only forgets the buildings; it neither destroys them nor redraws the tile.
    CurrentTower = nullptr;
    CurrentSupport = nullptr;
    CurrentMine = nullptr;
}

}  // namespace Mox
