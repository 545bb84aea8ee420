#pragma once
/// One cell of the shaft. It reads its cell code into a kind of ground with its open sides,
/// remembers which sides the tunnel passes through, knows what stands on it and what it holds,
/// and draws itself from all that: dirt, resources, stone and lava, the old stone tunnels, the
/// shape of a dug tunnel, and the frozen look of the rows below the next wave.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "core/battle_actors.h"
#include "core/utils_enums.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class SpriteAnimator;
class StaticBody;
}  // namespace engine

namespace Mox {

class MineScript;
class TowerScript;
class SupportScript;
class SparkleScript;

class GroundTileScript : public engine::Component, public Common::GroundTile {
  public:
    /// The tile's base sprite, a child set by the tile's builder.
    engine::SpriteRenderer* GroundSprite = nullptr;

    MineScript* CurrentMine = nullptr;
    TowerScript* CurrentTower = nullptr;
    SupportScript* CurrentSupport = nullptr;

    bool Dug = false;
    bool BlockedNorth = false;
    bool BlockedEast = false;
    bool BlockedSouth = false;
    bool BlockedWest = false;
    Common::Utils::TileType TileType = Common::Utils::TileType::None;
    Common::Utils::RelicType RelicType = Common::Utils::RelicType::None;
    int RelicNumber = 0;
    bool hasSpecialPowerOrb = false;
    bool hasCrater = false;

    /// The effects that play over what the ground holds: a power orb's motes and a relic
    /// piece's glint (the small one where four pieces share a tile's worth of room).
    std::string Effect_PowerOrb = "Tile_PowerOrb";
    std::string Effect_Relic = "Tile_Relic";
    std::string Effect_RelicSmall = "Tile_RelicSmall";

    void Setup(engine::SceneObject& parent, glm::vec3 position, int x, int y, float stoneZ);
    void SetActive(std::string_view code, bool dug, bool dugNorth, bool dugEast, bool dugSouth, bool dugWest);
    void SetActive(std::string_view code, bool dug);
    void SetTileType(std::string_view code);
    void DisplayTileType();

    void SetDug(bool dug);
    void SetDugNorth(bool dug);
    void SetDugEast(bool dug);
    void SetDugSouth(bool dug);
    void SetDugWest(bool dug);
    /// Shapes the ground that thrown bodies land on to the tunnel as it is drawn: undug earth is
    /// one solid block, a dug tile walls in its closed sides, rounds its bends and closes its end.
    void UpdatePhysicsWalls();

    /// The blend pieces where an old stone tunnel opens onto other ground.
    void SetTunnelBlendNorth();
    void SetTunnelBlendEast();
    void SetTunnelBlendSouth();
    void SetTunnelBlendWest();

    glm::vec3 Position() const override;
    void SetPosition(glm::vec3 local);
    bool IsActive() const;
    bool IsSelectable() const;
    bool IsStoneOrTunnelOrLava() const;
    bool IsStoneOrTunnel() const;
    bool IsStoneOrLava() const;
    bool IsRelicOrTunnelTileType() const;
    bool IsRelicTileType() const { return TileType == Common::Utils::TileType::Relic; }
    bool IsLava() const { return TileType == Common::Utils::TileType::Lava; }
    bool HasPowerOrb() const;
    bool HasBuilding() const { return CurrentTower || CurrentSupport; }

    void ClearResourcesFromTile();
    void AddSpecialPowerOrb();
    void AddCrater();
    void UsePowerOrb();
    void SetCurrentTower(TowerScript* tower) override;
    void SetCurrentSupport(SupportScript* support);
    void ClearCurrentBuilding();

    /// "L" on even rows and "D" on odd rows: the rows alternate light and dark.
    std::string LorD() const;
    std::string LorDOpposite() const;
    /// The frozen variant's suffix for rows below the next wave's row.
    std::string IceSuffix() const;
    std::string IceTopSuffix() const;

    /// The sprite names the tile shows now, for checks of its looks.
    std::string GroundSpriteName() const;
    std::string StoneOverlayName() const;
    /// The effect playing over the tile's orb or relic piece, or empty.
    std::string ResourceEffectName() const;
    /// Whether the twinkle of a gold, crystal or diamond deposit is showing.
    bool SparkleShown() const;

  private:
    engine::SpriteRenderer& Overlay(engine::SpriteRenderer*& slot, const char* name, glm::vec3 at,
                                    engine::SceneObject* parent = nullptr);
    void Hide(engine::SpriteRenderer* overlay);
    void Show(engine::SpriteRenderer& overlay, std::string_view sprite);
    std::string BinaryVary() const;
    std::string DugShape() const;
    std::string StoneTunnelPiece();
    /// The ground's own picture by the tile's kind and whether it is dug: dirt, a deposit, stone,
    /// the tunnel, or nothing.
    void DrawGround();
    void DrawRelicPiece();
    void DrawTunnelBlends();
    void ShowPowerOrb();
    void ShowResourceEffect(const std::string& effect, engine::SceneObject& parent, glm::vec2 at,
                            bool inFront);
    void DestroyResourceEffect();
    void ShowSparkle(bool resource);
    void BuildTunnelWalls(int openSides);

    engine::StaticBody* solidEarth = nullptr;
    /// The walls of the dug tunnel, one child each, and the open sides they were built for
    /// (-1: none built).
    engine::SceneObject* tunnelWalls = nullptr;
    int tunnelWallSides = -1;
    engine::SpriteRenderer* DirtTexture = nullptr;
    engine::SpriteRenderer* StoneOverlay = nullptr;
    engine::SpriteRenderer* StoneOverlayMask = nullptr;
    engine::SpriteRenderer* RelicTexture = nullptr;
    engine::SpriteRenderer* CraterTexture = nullptr;
    engine::SpriteRenderer* TunnelBlendNorth = nullptr;
    engine::SpriteRenderer* TunnelBlendEast = nullptr;
    engine::SpriteRenderer* TunnelBlendSouth = nullptr;
    engine::SpriteRenderer* TunnelBlendWest = nullptr;
    engine::SpriteRenderer* resourceAnimation = nullptr;
    engine::SpriteRenderer* background = nullptr;
    engine::SpriteRenderer* stoneBackground = nullptr;
    engine::SceneObject* resourceEffect = nullptr;
    std::string resourceEffectName;
    SparkleScript* resourceSparkle = nullptr;
    float StoneAdjustedZIndex = 0;
};

}  // namespace Mox
