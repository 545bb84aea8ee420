// What digging a tile pays, and the first finds that teach it.

#include "battle/hud/action_shield.h"
#include "core/player_data.h"
#include "core/utils_castle.h"
#include "unit/battle/battle_fixture.h"

namespace battle_test {
namespace {

using Mox::ResourceLabel;
using Mox::Common::Utils::TileType;

// One row of the payout table: the tile dug, the upgrades owned, and the gold, crystal and label
// expected from it.
struct Yield {
    const char* what;
    TileType type;
    bool goldBonus1, goldBonus2, scavenger;
    double gold;
    int crystal;
    ResourceLabel label;
};

// The plain rows give the bases, 100 for a full tile and 50 for a small one. The second bonus adds
// 15 to a small gold tile, making 65. The scavenger adds a tenth of the base in crystal, 10 or 5,
// and not of the raised gold: 150 would have given 15.
constexpr Yield Yields[] = {
    {"gold", TileType::Gold, false, false, false, 100, 0, ResourceLabel::Gold},
    {"gold, both bonuses and the scavenger", TileType::Gold, true, true, true, 150, 10,
     ResourceLabel::GoldAndCrystal},
    {"a little gold, the second bonus", TileType::GoldSmall, false, true, false, 65, 0, ResourceLabel::Gold},
    {"a little gold, the scavenger", TileType::GoldSmall, false, false, true, 50, 5,
     ResourceLabel::GoldAndCrystal},
    {"crystal", TileType::Crystal, false, false, false, 0, 100, ResourceLabel::Crystal},
    {"a little crystal", TileType::CrystalSmall, false, false, false, 0, 50, ResourceLabel::Crystal},
};

TEST_F(BattleTest, GoldAndCrystalTilesPayTheirBaseAndTheBoughtBonuses) {
    Open(1);
    auto& save = *Mox::Common::Utils::playerSave;
    auto& tile = Tile(1, 2);
    for (const Yield& y : Yields) {
        SCOPED_TRACE(y.what);
        // All three upgrades are written for every row, so none carries over from the row before.
        save.GoldMiningBonus1 = y.goldBonus1;
        save.GoldMiningBonus2 = y.goldBonus2;
        save.CrystalScavenger = y.scavenger;
        // Starting from zero makes the balance afterwards equal to what this one tile paid.
        Level().SetGold(0);
        Level().SetCrystal(0);
        // Labels are emptied for each row so that exactly one is expected. The screens are left to
        // pile up, which is how six collections can be shown to open only two.
        parts.labels.clear();
        tile.TileType = y.type;
        game->CollectResources(tile);
        EXPECT_EQ(Level().Gold(), y.gold);
        EXPECT_EQ(Level().Crystal(), y.crystal);
        ASSERT_EQ(parts.labels.size(), 1u);
        EXPECT_EQ(parts.labels[0].kind, y.label);
    }
    // Each kind teaches itself once in the player's life.
    EXPECT_EQ(parts.screens, (std::vector<std::string>{"Level_01_Gold", "Level_03_Crystal"}));
}

TEST_F(BattleTest, GoldAboveTheCapIsLostButStillCountsAsMined) {
    Open(1);
    // Nine below the cap of 9999: the tile's 100 would make 10090, so 91 are lost, yet the mined
    // total below rises by the full 100.
    Level().SetGold(9990);
    // The total belongs to the player and not to the level, so the test compares the difference.
    const double before = Mox::Common::Utils::playerData->_totalGoldMined;
    Tile(1, 2).TileType = TileType::Gold;
    game->CollectResources(Tile(1, 2));
    EXPECT_EQ(Level().Gold(), 9999);
    EXPECT_EQ(Mox::Common::Utils::playerData->_totalGoldMined - before, 100);
}

TEST_F(BattleTest, ASmallDiamondOnLevelOnePaysDoubleThroughTheJeweller) {
    Open(1);
    // The doubling depends on the jeweller, so without one the expectations below would mean
    // nothing.
    ASSERT_TRUE(Mox::Common::Utils::HasJeweller);
    const int before = Mox::Common::Utils::playerData->Diamonds;
    Tile(1, 2).TileType = TileType::DiamondSmall;
    game->CollectResources(Tile(1, 2));
    const int credited = Mox::Common::Utils::playerData->Diamonds - before;
    ASSERT_EQ(parts.labels.size(), 1u);
    EXPECT_EQ(parts.labels[0].kind, ResourceLabel::Diamondsx2);
    // The label carries the amount before doubling, which varies from 25 to 27. A find of 26 is
    // therefore credited as 52, and the test derives the credit from the label instead of fixing a
    // number.
    EXPECT_GE(parts.labels[0].value1, 25);
    EXPECT_LE(parts.labels[0].value1, 27);
    EXPECT_EQ(credited, 2 * parts.labels[0].value1);
    EXPECT_EQ(Level().DiamondsMined, credited);
    // Compared without a starting value, unlike the diamonds held, so this relies on the fixture
    // beginning with a mined total of zero.
    EXPECT_EQ(Mox::Common::Utils::playerData->_totalDiamondsMined, credited);
    // The first diamond ever also opens the item bar; the second does not again.
    EXPECT_EQ(parts.screens, std::vector<std::string>{"Level_05_Diamond"});
    Tile(1, 2).TileType = TileType::Diamond;
    game->CollectResources(Tile(1, 2));
    EXPECT_EQ(parts.itemsUnlocked, 1);
}

TEST_F(BattleTest, ARelicPieceMarksItselfAndHardensTheLevel) {
    Open(1);
    auto& tile = Tile(1, 2);
    tile.TileType = TileType::Relic;
    tile.RelicType = Mox::Common::Utils::RelicType::Health;
    // The piece number picks which flag is set, here Relic2, while the relic count and the
    // enemies' bonus go up by one.
    tile.RelicNumber = 2;
    game->CollectResources(tile);
    EXPECT_TRUE(Level().Relic2);
    EXPECT_FALSE(Level().Relic1);
    EXPECT_EQ(Level().Relics, 1);
    EXPECT_EQ(Level().skullEnemyHPBonus, 1);
    EXPECT_TRUE(game->ActionShield_Relic->ReadyToPlay);
    EXPECT_EQ(game->ActionShield_Relic->QueuedText(), "Label/Relic_Health");
    // The label shows the piece found and then the number of pieces, as in "2 of n".
    EXPECT_EQ(parts.labels.at(0).value1, 2);
    EXPECT_EQ(parts.labels.at(0).value2, Level().RelicCount);
    // A number outside the relic's pieces still counts, without marking any piece.
    EXPECT_EQ(game->UpdateRelics(TileType::Relic, Mox::Common::Utils::RelicType::Gold, 7),
              "Label/Relic_Gold");
    EXPECT_EQ(Level().Relics, 2);
    // Relic2 is left out because the first pickup has already set it; the stray number 7 must not
    // have set one of the others.
    EXPECT_FALSE(Level().Relic1 || Level().Relic3 || Level().Relic4);
}

TEST_F(BattleTest, AMapAndAPowerOrbAreTakenAndTheTileIsPlainAfterBuilding) {
    Open(1);
    Tile(1, 2).TileType = TileType::Map;
    game->CollectResources(Tile(1, 2));
    EXPECT_TRUE(Level().MapCollected);
    Tile(1, 3).TileType = TileType::Power;
    game->CollectResources(Tile(1, 3));
    EXPECT_EQ(Level().PowerCrystals(), 1);
    EXPECT_EQ(Mox::Common::Utils::playerData->_totalPowerCrystalMined, 1);
    // Building on a resource spends it: the tile becomes plain dirt.
    Tile(1, 3).SetCurrentSupport(nullptr);
    // The tile was a Power tile until now, and even a null support is enough to turn it to dirt.
    EXPECT_EQ(Tile(1, 3).TileType, TileType::Dirt);
}

}  // namespace
}  // namespace battle_test
