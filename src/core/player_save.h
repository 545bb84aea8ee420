/*
 * Holds the campaign's progress as plain public fields, with methods over them that keep related
 * fields in step. A battle's outcome enters through the methods that save a result, which raise
 * the level's counters, its stars and relic, and the balances. Purchases are stored as flags, here
 * and in the element trees, and the getters work out the bonuses from those flags at the time of
 * the call, so there is no cached value to refresh. The two vectors are read by position: level
 * number in one, element in the other.
 */
#pragma once
/// The campaign's saved progress: one record per level, the star and relic balances, the flags
/// that open towers, supports and traps as the campaign goes on, the first-sight and tutorial
/// flags, the element skill trees and the relic upgrades, and what keeps survival runs varied.
/// Nothing here saves by itself; whoever changes it calls Utils::Save afterwards.

#include <optional>
#include <vector>

#include "core/level_data.h"
#include "core/skill_definition.h"
#include "core/tower_upgrades.h"
#include "core/utils_enums.h"

namespace Mox::Common {

class GameState;

class PlayerSave {
  public:
    // Record 0 counts too, so the level numbers run from 0 to 499.
    static constexpr int LevelRecordCount = 500;
    // CompleteArrays uses this as the bound of an index into its own list of four elements, so
    // raising it needs a longer list there.
    static constexpr int TreeCount = 4;

    PlayerSave();

    // Results of a level; the caller saves.
    void SaveNormalModeVictory(int levelNumber, int stars, bool mapCollected, int relicsCollected,
                               int relicCount);
    // Counts the failure and reports it; stars, relics and unlocks stay as they were, even if
    // pieces were dug.
    void SaveNormalModeDefeat(int levelNumber, int relicsCollected, int relicCount);
    // The relic arguments are ignored, and restarted changes nothing but the end state that is
    // reported.
    void SaveNormalModeQuit(int levelNumber, int relicsCollected, int relicCount, bool restarted);
    // The score argument goes to the analytics, while the stored records are taken from
    // currentState and are skipped when that is null.
    void SaveSurvivalScore(int score, bool finished, bool playerQuit, GameState* currentState);

    // Follows the unbroken run of starred levels from level 1: with 1, 2 and 4 won it gives 2.
    int GetHighestLevelCompleted() const;
    void UpdateLastLevelPlayer(int levelNumber);
    /// Sets the first-sight flag of the kind and level; true when it was new.
    bool UpdateSeenEnemies(Utils::EnemyType type, int level);
    // Sets flags only. Star and relic balances, level records and skill trees keep their values.
    void UnlockEverything();

    /// Fills short arrays up with new records, so that a damaged or hand-made text cannot send the
    /// game past their ends.
    void CompleteArrays();

    // Upgrade trees: tree index 0 Ice, 1 Fire, 2 Lightning, 3 Earth.
    /// The element tree at an index, or null for -1 and when a damaged record lacks it.
    const Common::TowerUpgrades* Tree(int index) const;
    // Gives -1 for a category numbered 4 or above, which Tree then answers with null.
    static int GetTowerUpgradeIndex(Utils::SkillCategory category);
    int GetTotalPointsInTowerTree(Utils::SkillCategory category) const;
    static std::optional<SkillDefinition> GetRelicUpgradeDefinitionByIndex(int index);
    bool GetRelicUpgradeByIndex(int index) const;
    // Writes the flag and nothing more: cost and prerequisites are not checked and AvailableRelics
    // is not reduced, so that is left to the caller.
    void SetRelicUpgradeByIndex(int index, bool value);

    // What the upgrades do, as the battle and the tower formulas read it.
    double GetXPModifier(int index) const;
    // A fraction, not a multiplier: 0 stands for no bonus and 0.35 for all three range nodes.
    float GetRangeModifier(int index) const;
    double GetDamageModifier(int index) const;
    double GetCostModifier(int index) const;
    bool HasStackingUpgrade(int index) const;
    bool HasUltimateUpgrade(int index) const;
    bool HasAdvancedUpgrade(Utils::TowerType type) const;
    // Looks at the running game, so the new tower has to be counted as standing before this is
    // asked.
    bool GiveStartingXP(Utils::TowerType type) const;
    // Returns the extra alone, without the base amount.
    int GetExtraGoldMined(int baseAmount) const;
    int GetExtraCrystalMined(int baseAmount) const;
    // A multiplier, 1.0 without the upgrade, unlike the support bonuses below, which are shares
    // such as 0.3.
    double GetEnemyGoldModifier() const;
    double GetSupportDamageBonus() const;
    double GetSupportRangeBonus() const;
    double GetSupportXPBonus() const;
    double GetSupportGoldBonus() const;
    double GetDamageMineDamage() const;
    double GetFreezeMineDuration() const;
    double GetStickySlowdownAmount() const;
    // Already above 1 without the relic upgrade, which raises both orb values together.
    float GetPowerOrbDamageBonus() const;
    float GetPowerOrbSpeedBonus() const;

    // Named shortcuts for the indexed getters; the number has to match the element's position in
    // TowerUpgrades.
    double GetIceXPModifier() const { return GetXPModifier(0); }
    double GetFireXPModifier() const { return GetXPModifier(1); }
    double GetLightningXPModifier() const { return GetXPModifier(2); }
    double GetEarthXPModifier() const { return GetXPModifier(3); }
    float GetIceRangeModifier() const { return GetRangeModifier(0); }
    float GetFireRangeModifier() const { return GetRangeModifier(1); }
    float GetLightningRangeModifier() const { return GetRangeModifier(2); }
    float GetEarthRangeModifier() const { return GetRangeModifier(3); }
    double GetIceDamageModifier() const { return GetDamageModifier(0); }
    double GetFireDamageModifier() const { return GetDamageModifier(1); }
    double GetLightningDamageModifier() const { return GetDamageModifier(2); }
    double GetEarthDamageModifier() const { return GetDamageModifier(3); }
    double GetIceCostModifier() const { return GetCostModifier(0); }
    double GetFireCostModifier() const { return GetCostModifier(1); }
    double GetLightningCostModifier() const { return GetCostModifier(2); }
    double GetEarthCostModifier() const { return GetCostModifier(3); }
    bool HasIceStackingUpgrade() const { return HasStackingUpgrade(0); }
    bool HasFireStackingUpgrade() const { return HasStackingUpgrade(1); }
    bool HasLightningStackingUpgrade() const { return HasStackingUpgrade(2); }
    bool HasEarthStackingUpgrade() const { return HasStackingUpgrade(3); }
    bool HasUltimateIceUpgrade() const { return HasUltimateUpgrade(0); }
    bool HasUltimateFireUpgrade() const { return HasUltimateUpgrade(1); }
    bool HasUltimateLightningUpgrade() const { return HasUltimateUpgrade(2); }
    bool HasUltimateEarthUpgrade() const { return HasUltimateUpgrade(3); }

    // A victory adds the same amount to the available and the total balance. The totals are what
    // the achievements and leaderboards go by, so spending must not lower them.
    int AvailableStars = 0;
    int TotalStars = 0;
    int AvailableRelics = 0;
    int TotalRelics = 0;
    int LastTipMessage = 0;
    int LastLevelPlayed = 0;
    // Takes over the old LastLevelPlayed in UpdateLastLevelPlayer, so a level entered twice in a
    // row stands in both.
    int SecondLastLevelPlayed = 0;
    int SurvivalAttempts = 0;
    int SurvivalSuccess = 0;

    // Position equals level number. The member hides the type of the same name inside the class,
    // hence the spelling Common::LevelData.
    std::vector<Common::LevelData> LevelData;
    // Position equals the tree index, so the order of the elements must not change.
    std::vector<Common::TowerUpgrades> TowerUpgrades;

    bool Unlocked_TowerUpgrades = false;
    bool Unlocked_Lightning = false;
    bool Unlocked_Earth = false;
    bool Unlocked_Frostbolt = false;
    bool Unlocked_LongBolt = false;
    bool Unlocked_Charging = false;
    bool Unlocked_Branching = false;
    bool Unlocked_Splash = false;
    bool Unlocked_Concussion = false;
    bool Unlocked_FireBomb = false;
    bool Unlocked_Rapid = false;
    bool Unlocked_Crystal = false;
    bool Unlocked_Power = false;
    bool Unlocked_DamageSupport = false;
    bool Unlocked_RangeSupport = false;
    bool Unlocked_XPSupport = false;
    bool Unlocked_GoldSupport = false;
    bool Unlocked_DamageMine = false;
    bool Unlocked_FreezeMine = false;
    bool Unlocked_AcidMine = false;
    bool Unlocked_StickyMine = false;
    // Set by the first starred win of level 10.
    bool Unlocked_Survival = false;

    // The 25 flags from here to TreasureMapGold each belong to one row of RelicNodes, which is how
    // an index reaches them.
    bool GoldBonus1 = false;
    bool GoldBonus2 = false;
    bool CrystalBonus1 = false;
    bool CrystalScavenger = false;
    bool SupportDamageBonus1 = false;
    bool SupportRangeBonus1 = false;
    bool SupportXPBonus1 = false;
    bool SupportGoldBonus1 = false;
    bool DamageTrapUpgrade = false;
    bool FreezeTrapUpgrade = false;
    bool AcidTrapUpgrade = false;
    bool StickyTrapUpgrade = false;
    bool XPSupportSellBonus = false;
    bool GoldMiningBonus1 = false;
    bool GoldMiningBonus2 = false;
    bool CrystalMiningBonus1 = false;
    bool CrystalMiningBonus2 = false;
    bool EnemyGoldBonus = false;
    bool PowerOrbXPBonus = false;
    bool PowerOrbPowerBonus = false;
    bool PowerOrbPickupBonus = false;
    bool RecycleTowers = false;
    bool FreeFirstTrap = false;
    bool ReducedSupportInflation = false;
    bool TreasureMapGold = false;

    bool ExplosiveFoundations = false;
    bool FireballGate = false;
    bool FreezeGate = false;

    bool SeenGold = false;
    bool SeenMap = false;
    bool SeenRelic = false;
    bool SeenPower = false;
    bool SeenCrystal = false;
    bool SeenDiamond = false;
    bool CompletedUpgradeScreenTutorial = false;
    bool SeenRelicUpgrades = false;
    bool SeenRelicReminder1 = false;
    bool SeenRelicReminder2 = false;
    bool SeenRelicReminder3 = false;
    bool SeenBuildWelcome = false;
    bool SeenBuildIceCastle = false;

    // Starts as seen, so UpdateSeenEnemies returns false for Weak level 1 even in a new save.
    bool SeenWeak1 = true;
    bool SeenWeak2 = false;
    bool SeenFast1 = false;
    bool SeenFast2 = false;
    bool SeenFast3 = false;
    bool SeenFast4 = false;
    bool SeenNormal1 = false;
    bool SeenNormal2 = false;
    bool SeenNormal3 = false;
    bool SeenTough1 = false;
    bool SeenTough2 = false;
    bool SeenTough3 = false;
    bool SeenOgre1 = false;
    bool SeenSplitter1 = false;
    bool SeenSplitter2 = false;
    bool SeenSplitter3 = false;
    bool SeenSplitter4 = false;
    bool SeenArmored1 = false;
    bool SeenArmored2 = false;
    bool SeenArmored3 = false;
    bool SeenGhost1 = false;
    bool SeenGhost2 = false;
    bool SeenIceElemental = false;
    bool SeenFireElemental = false;
    bool SeenLightningElemental = false;
    bool SeenEarthElemental = false;
    bool SeenTaunt1 = false;
    bool SeenTaunt2 = false;
    // Set together with SeenSpawner2 when the level 2 spawner is first seen; a level 1 sighting
    // sets nothing.
    bool SeenSpawner1 = false;
    bool SeenSpawner2 = false;
    bool SeenFinalBoss = false;
    bool SeenDestroyer1 = false;
    bool SeenDestroyer2 = false;
    bool SeenDestroyer3 = false;
    // Has no row in the SeenFlags table; UpdateSeenEnemies and UnlockEverything name it directly.
    bool SeenDestroyer4 = false;

    bool FinishedLevel15 = false;
    bool FinishedLevel30 = false;
    bool FinishedLevel45 = false;
    bool FinishedLevel60 = false;
    bool SeenStar1Tip = false;
    bool SeenStar2Tip = false;
    bool SeenStar3Tip = false;

    int LastSurvivalIndex1 = 0;
    int LastSurvivalIndex2 = 0;
    int LastSurvivalIndex3 = 0;
    int LastSurvivalIndex4 = 0;
    int LastSurvivalEnemyIndex1 = 0;
    int LastSurvivalEnemyIndex2 = 0;
    int LastSurvivalEnemyIndex3 = 0;
    int LastSurvivalEnemyIndex4 = 0;
    int LastSurvivalEnemyIndex5 = 0;
    int LastSurvivalEnemyIndex6 = 0;
    int LastSurvivalEnemyIndex7 = 0;
    int LastSurvivalEnemyIndex8 = 0;

  private:
    // Checks against the actual size of LevelData rather than LevelRecordCount, so a short array
    // is covered too.
    bool HasLevel(int levelNumber) const;
};

}  // namespace Mox::Common
