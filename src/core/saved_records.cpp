/*
 * Turns the two saved records, PlayerSave and PlayerData, into XML text and back, driven by tables
 * that pair an element name with a member or with a writer and a reader function. Serialize runs a
 * table into a Writer, while Read parses the text, makes a fresh record and fills it through the
 * same table, so one row serves both directions. Level results, tower trees and achievements are
 * more than a single value and go through hand-written pairs. The arrays skip elements they don't
 * know, whereas the achievements throw ReadError on anything out of place. No state is kept
 * between calls.
 */
#include "core/saved_records.h"

#include <array>

#include "core/record_xml.h"

namespace Mox::Common {

namespace {

using namespace RecordXml;

// One level's result, as an item of the level array.
constexpr Field<LevelData> LevelDataFields[] = {
    Value<&LevelData::LevelNumber>("LevelNumber"),
    Value<&LevelData::Stars>("Stars"),
    Value<&LevelData::Unlocked>("Unlocked"),
    Value<&LevelData::MapFound>("MapFound"),
    Value<&LevelData::Relic>("Relic"),
    Value<&LevelData::Perfected>("Perfected"),
    Value<&LevelData::Attempts>("Attempts"),
    Value<&LevelData::Attempts_Quit>("Attempts_Quit"),
    Value<&LevelData::Attempts_Fail>("Attempts_Fail"),
    Value<&LevelData::Attempts_Success>("Attempts_Success"),
};

// One element tree, as an item of the tree array.
constexpr Field<TowerUpgrades> TowerUpgradesFields[] = {
    Value<&TowerUpgrades::SkillCategory>("SkillCategory"),
    Value<&TowerUpgrades::SkillCount>("SkillCount"),
    Value<&TowerUpgrades::XPBonus1>("XPBonus1"),
    Value<&TowerUpgrades::XPBonus2>("XPBonus2"),
    Value<&TowerUpgrades::RangeBonus1>("RangeBonus1"),
    Value<&TowerUpgrades::RangeBonus2>("RangeBonus2"),
    Value<&TowerUpgrades::DamageBonus1>("DamageBonus1"),
    Value<&TowerUpgrades::DamageBonus2>("DamageBonus2"),
    Value<&TowerUpgrades::CostBonus1>("CostBonus1"),
    Value<&TowerUpgrades::CostBonus2>("CostBonus2"),
    Value<&TowerUpgrades::AdvancedTower1>("AdvancedTower1"),
    Value<&TowerUpgrades::AdvancedTower2>("AdvancedTower2"),
    Value<&TowerUpgrades::StartingXPBonus>("StartingXPBonus"),
    Value<&TowerUpgrades::StackBonus>("StackBonus"),
    Value<&TowerUpgrades::Special1>("Special1"),
    Value<&TowerUpgrades::Special2>("Special2"),
    Value<&TowerUpgrades::XPBonus3>("XPBonus3"),
    Value<&TowerUpgrades::RangeBonus3>("RangeBonus3"),
    Value<&TowerUpgrades::DamageBonus3>("DamageBonus3"),
    Value<&TowerUpgrades::CostBonus3>("CostBonus3"),
    Value<&TowerUpgrades::UnlockDamageBonus1>("UnlockDamageBonus1"),
};

// Writes a wrapper element named after the field and one nested element per item inside it. The
// table comes in as a reference to an array, so its length N is deduced and a new row needs no
// count changed elsewhere. Item is named explicitly in the nested call.
template <typename Item, std::size_t N>
void WriteArray(const std::vector<Item>& items, std::string_view field, std::string_view itemName,
                const Field<Item> (&fields)[N], Writer& writer) {
    // The wrapper is opened and closed outside the loop, so an empty vector still produces its
    // element rather than dropping the field.
    writer.Open(field);
    // Items go out in vector order and carry no index of their own; ReadArray restores positions
    // purely from this order.
    for (const Item& item : items)
        WriteNested<Item>(item, itemName, fields, writer);
    writer.Close(field);
}

// The stored items replace the array whole, in their order; nothing else in the wrapper counts.
template <typename Item, std::size_t N>
std::vector<Item> ReadArray(const pugi::xml_node& wrapper, std::string_view itemName,
                            const Field<Item> (&fields)[N]) {
    // Built apart from the record and returned whole. If an item fails to read, the exception
    // leaves before the caller's assignment, and the vector in the record keeps its former
    // content.
    std::vector<Item> items;
    for (const pugi::xml_node& child : wrapper.children()) {
        // Passes over comments, stray text and elements of another name without an error. With two
        // matching items and one unknown element between them, the result has two entries, at
        // positions 0 and 1.
        if (child.type() != pugi::node_element || child.name() != itemName) continue;
        // The new item starts with its default member values and is filled in place. The reference
        // from emplace_back is used for this one call only, since the next emplace_back may move
        // the items to new storage.
        ReadFields<Item>(items.emplace_back(), fields, child);
    }
    return items;
}

// Has the signature the table's writer slot expects. The wrapper's name comes from the table row,
// the item's name is fixed here; for this field both are "LevelData", so the same name appears at
// two depths of the text.
void WriteLevelData(const PlayerSave& save, Writer& writer, std::string_view name) {
    WriteArray(save.LevelData, name, "LevelData", LevelDataFields, writer);
}
// Receives the outer element, the wrapper, and looks for items of the same name among its direct
// children. The item name must stay equal to the one in WriteLevelData, or every stored level
// would be skipped and the array would come back empty.
void ReadLevelData(PlayerSave& save, const pugi::xml_node& element) {
    save.LevelData = ReadArray(element, "LevelData", LevelDataFields);
}
// Same shape as the level array: wrapper and items share one name, and each tree is written
// through TowerUpgradesFields.
void WriteTowerUpgrades(const PlayerSave& save, Writer& writer, std::string_view name) {
    WriteArray(save.TowerUpgrades, name, "TowerUpgrades", TowerUpgradesFields, writer);
}
// Replaces the record's trees rather than merging with them, so a wrapper without items leaves the
// vector empty, and the number of trees is whatever the text holds.
void ReadTowerUpgrades(PlayerSave& save, const pugi::xml_node& element) {
    save.TowerUpgrades = ReadArray(element, "TowerUpgrades", TowerUpgradesFields);
}

// Each entry: an item holding a key element with one string and a value element with one boolean.
void WriteAchievementUnlocks(const PlayerData& data, Writer& writer, std::string_view name) {
    // The Open and Close calls must nest exactly. The reader below accepts only this layout, so a
    // change to the order or names here has to be made there as well.
    writer.Open(name);
    // The dictionary iterates in the order its entries were added, and the reader adds them in
    // text order, so loading and saving again keeps the sequence.
    for (const auto& [key, value] : data.AchievementUnlocks) {
        writer.Open("item");
        writer.Open("key");
        // The text sits in a typed element inside the key, not directly in it; OnlyChild looks for
        // precisely this extra level.
        writer.Leaf("string", ToText(key));
        writer.Close("key");
        writer.Open("value");
        // The value has its own typed level too, named "boolean", and the reader asks for that
        // name.
        writer.Leaf("boolean", ToText(value));
        writer.Close("value");
        writer.Close("item");
    }
    writer.Close(name);
}

// Returns the single element inside a parent and insists on its name. Comments and text beside it
// are ignored, but a differently named element, a second element of the right name or no element
// at all throws ReadError. The result is a light handle into the parsed document and is valid only
// as long as that document lives.
pugi::xml_node OnlyChild(const pugi::xml_node& parent, std::string_view name) {
    // A default-made node is empty and tests false, which serves below as "nothing found yet".
    pugi::xml_node found;
    for (const pugi::xml_node& child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        // Once something has been found, any further element is refused whatever its name. For a
        // key holding two "string" elements, the first is accepted and the second throws here.
        if (found || child.name() != name)
            throw ReadError("unexpected element in the achievements: " + std::string(child.name()));
        found = child;
    }
    // Reached with an empty handle when the parent has no element children, for instance when it
    // holds only text.
    if (!found) throw ReadError("missing element in the achievements: " + std::string(name));
    return found;
}

// Rebuilds the dictionary from the items, checking the layout strictly instead of skipping what it
// doesn't recognise. It fills the record directly, so a throw halfway leaves the entries read so
// far; Read owns the new record at that point and discards it, so a caller never receives the
// partial one.
void ReadAchievementUnlocks(PlayerData& data, const pugi::xml_node& element) {
    // Entries already in the record would otherwise stay beside the stored ones, and a key present
    // in both would make Add fail.
    data.AchievementUnlocks.Clear();
    for (const pugi::xml_node& item : element.children()) {
        // Comments and text between the items are allowed; the strict checks below apply to
        // elements only.
        if (item.type() != pugi::node_element) continue;
        if (std::string_view(item.name()) != "item")
            throw ReadError("unexpected element in the achievements: " + std::string(item.name()));
        // These two handles double as the state of the scan: both empty before the key, only the
        // key set before the value, both set when the item is complete.
        pugi::xml_node key;
        pugi::xml_node value;
        for (const pugi::xml_node& part : item.children()) {
            if (part.type() != pugi::node_element) continue;
            const std::string_view partName = part.name();
            // Order matters here. A key is taken only as the first element and a value only after
            // a key, so the sequence key, value passes, while value, key already fails on its
            // first element.
            if (partName == "key" && !key && !value) {
                key = part;
            } else if (partName == "value" && key && !value) {
                value = part;
            } else {
                // Takes in every other case: an unknown name, a repeated key, a repeated value and
                // a value ahead of its key.
                throw ReadError("unexpected element in an achievement: " + std::string(partName));
            }
        }
        // The loop rejects surplus elements but can't notice absent ones. An item with no
        // elements, or one that ends after its key, gets through it and is stopped here.
        if (!key || !value) throw ReadError("an achievement lacks its key or value");
        std::string name;
        bool unlocked = false;
        // OnlyChild runs first and checks the typed level; its text is then converted into the
        // local. Both conversions finish before Add, so an entry isn't added with only half of its
        // data.
        FromText(TextOf(OnlyChild(key, "string")), name);
        FromText(TextOf(OnlyChild(value, "boolean")), unlocked);
        // Only Add is guarded. It throws std::invalid_argument for a key that is already present,
        // and that is turned into ReadError, the type the readers document for text that doesn't
        // make a record. Two items with the same key therefore fail the whole read instead of the
        // later one winning.
        try {
            data.AchievementUnlocks.Add(name, unlocked);
        } catch (const std::invalid_argument& duplicate) {
            throw ReadError(duplicate.what());
        }
    }
}

// Binds each element name to a member of PlayerSave. The name is a separate string, so a member
// can be renamed in the code without touching stored saves, whereas a changed string no longer
// matches text written before. The two array rows give their writer and reader explicitly, in that
// order, and both functions must be declared above the table.
constexpr Field<PlayerSave> PlayerSaveFields[] = {
    Value<&PlayerSave::AvailableStars>("AvailableStars"),
    Value<&PlayerSave::TotalStars>("TotalStars"),
    Value<&PlayerSave::AvailableRelics>("AvailableRelics"),
    Value<&PlayerSave::TotalRelics>("TotalRelics"),
    Value<&PlayerSave::LastTipMessage>("LastTipMessage"),
    Value<&PlayerSave::LastLevelPlayed>("LastLevelPlayed"),
    Value<&PlayerSave::SecondLastLevelPlayed>("SecondLastLevelPlayed"),
    Value<&PlayerSave::SurvivalAttempts>("SurvivalAttempts"),
    Value<&PlayerSave::SurvivalSuccess>("SurvivalSuccess"),
    {"LevelData", WriteLevelData, ReadLevelData},
    {"TowerUpgrades", WriteTowerUpgrades, ReadTowerUpgrades},
    Value<&PlayerSave::Unlocked_TowerUpgrades>("Unlocked_TowerUpgrades"),
    Value<&PlayerSave::Unlocked_Lightning>("Unlocked_Lightning"),
    Value<&PlayerSave::Unlocked_Earth>("Unlocked_Earth"),
    Value<&PlayerSave::Unlocked_Frostbolt>("Unlocked_Frostbolt"),
    Value<&PlayerSave::Unlocked_LongBolt>("Unlocked_LongBolt"),
    Value<&PlayerSave::Unlocked_Charging>("Unlocked_Charging"),
    Value<&PlayerSave::Unlocked_Branching>("Unlocked_Branching"),
    Value<&PlayerSave::Unlocked_Splash>("Unlocked_Splash"),
    Value<&PlayerSave::Unlocked_Concussion>("Unlocked_Concussion"),
    Value<&PlayerSave::Unlocked_FireBomb>("Unlocked_FireBomb"),
    Value<&PlayerSave::Unlocked_Rapid>("Unlocked_Rapid"),
    Value<&PlayerSave::Unlocked_Crystal>("Unlocked_Crystal"),
    Value<&PlayerSave::Unlocked_Power>("Unlocked_Power"),
    Value<&PlayerSave::Unlocked_DamageSupport>("Unlocked_DamageSupport"),
    Value<&PlayerSave::Unlocked_RangeSupport>("Unlocked_RangeSupport"),
    Value<&PlayerSave::Unlocked_XPSupport>("Unlocked_XPSupport"),
    Value<&PlayerSave::Unlocked_GoldSupport>("Unlocked_GoldSupport"),
    Value<&PlayerSave::Unlocked_DamageMine>("Unlocked_DamageMine"),
    Value<&PlayerSave::Unlocked_FreezeMine>("Unlocked_FreezeMine"),
    Value<&PlayerSave::Unlocked_AcidMine>("Unlocked_AcidMine"),
    Value<&PlayerSave::Unlocked_StickyMine>("Unlocked_StickyMine"),
    Value<&PlayerSave::Unlocked_Survival>("Unlocked_Survival"),
    Value<&PlayerSave::GoldBonus1>("GoldBonus1"),
    Value<&PlayerSave::GoldBonus2>("GoldBonus2"),
    Value<&PlayerSave::CrystalBonus1>("CrystalBonus1"),
    Value<&PlayerSave::CrystalScavenger>("CrystalScavenger"),
    Value<&PlayerSave::SupportDamageBonus1>("SupportDamageBonus1"),
    Value<&PlayerSave::SupportRangeBonus1>("SupportRangeBonus1"),
    Value<&PlayerSave::SupportXPBonus1>("SupportXPBonus1"),
    Value<&PlayerSave::SupportGoldBonus1>("SupportGoldBonus1"),
    Value<&PlayerSave::DamageTrapUpgrade>("DamageTrapUpgrade"),
    Value<&PlayerSave::FreezeTrapUpgrade>("FreezeTrapUpgrade"),
    Value<&PlayerSave::AcidTrapUpgrade>("AcidTrapUpgrade"),
    Value<&PlayerSave::StickyTrapUpgrade>("StickyTrapUpgrade"),
    Value<&PlayerSave::XPSupportSellBonus>("XPSupportSellBonus"),
    Value<&PlayerSave::GoldMiningBonus1>("GoldMiningBonus1"),
    Value<&PlayerSave::GoldMiningBonus2>("GoldMiningBonus2"),
    Value<&PlayerSave::CrystalMiningBonus1>("CrystalMiningBonus1"),
    Value<&PlayerSave::CrystalMiningBonus2>("CrystalMiningBonus2"),
    Value<&PlayerSave::EnemyGoldBonus>("EnemyGoldBonus"),
    Value<&PlayerSave::PowerOrbXPBonus>("PowerOrbXPBonus"),
    Value<&PlayerSave::PowerOrbPowerBonus>("PowerOrbPowerBonus"),
    Value<&PlayerSave::PowerOrbPickupBonus>("PowerOrbPickupBonus"),
    Value<&PlayerSave::RecycleTowers>("RecycleTowers"),
    Value<&PlayerSave::FreeFirstTrap>("FreeFirstTrap"),
    Value<&PlayerSave::ReducedSupportInflation>("ReducedSupportInflation"),
    Value<&PlayerSave::TreasureMapGold>("TreasureMapGold"),
    Value<&PlayerSave::ExplosiveFoundations>("ExplosiveFoundations"),
    Value<&PlayerSave::FireballGate>("FireballGate"),
    Value<&PlayerSave::FreezeGate>("FreezeGate"),
    Value<&PlayerSave::SeenGold>("SeenGold"),
    Value<&PlayerSave::SeenMap>("SeenMap"),
    Value<&PlayerSave::SeenRelic>("SeenRelic"),
    Value<&PlayerSave::SeenPower>("SeenPower"),
    Value<&PlayerSave::SeenCrystal>("SeenCrystal"),
    Value<&PlayerSave::SeenDiamond>("SeenDiamond"),
    Value<&PlayerSave::CompletedUpgradeScreenTutorial>("CompletedUpgradeScreenTutorial"),
    Value<&PlayerSave::SeenRelicUpgrades>("SeenRelicUpgrades"),
    Value<&PlayerSave::SeenRelicReminder1>("SeenRelicReminder1"),
    Value<&PlayerSave::SeenRelicReminder2>("SeenRelicReminder2"),
    Value<&PlayerSave::SeenRelicReminder3>("SeenRelicReminder3"),
    Value<&PlayerSave::SeenBuildWelcome>("SeenBuildWelcome"),
    Value<&PlayerSave::SeenBuildIceCastle>("SeenBuildIceCastle"),
    Value<&PlayerSave::SeenWeak1>("SeenWeak1"),
    Value<&PlayerSave::SeenWeak2>("SeenWeak2"),
    Value<&PlayerSave::SeenFast1>("SeenFast1"),
    Value<&PlayerSave::SeenFast2>("SeenFast2"),
    Value<&PlayerSave::SeenFast3>("SeenFast3"),
    Value<&PlayerSave::SeenFast4>("SeenFast4"),
    Value<&PlayerSave::SeenNormal1>("SeenNormal1"),
    Value<&PlayerSave::SeenNormal2>("SeenNormal2"),
    Value<&PlayerSave::SeenNormal3>("SeenNormal3"),
    Value<&PlayerSave::SeenTough1>("SeenTough1"),
    Value<&PlayerSave::SeenTough2>("SeenTough2"),
    Value<&PlayerSave::SeenTough3>("SeenTough3"),
    Value<&PlayerSave::SeenOgre1>("SeenOgre1"),
    Value<&PlayerSave::SeenSplitter1>("SeenSplitter1"),
    Value<&PlayerSave::SeenSplitter2>("SeenSplitter2"),
    Value<&PlayerSave::SeenSplitter3>("SeenSplitter3"),
    Value<&PlayerSave::SeenSplitter4>("SeenSplitter4"),
    Value<&PlayerSave::SeenArmored1>("SeenArmored1"),
    Value<&PlayerSave::SeenArmored2>("SeenArmored2"),
    Value<&PlayerSave::SeenArmored3>("SeenArmored3"),
    Value<&PlayerSave::SeenGhost1>("SeenGhost1"),
    Value<&PlayerSave::SeenGhost2>("SeenGhost2"),
    Value<&PlayerSave::SeenIceElemental>("SeenIceElemental"),
    Value<&PlayerSave::SeenFireElemental>("SeenFireElemental"),
    Value<&PlayerSave::SeenLightningElemental>("SeenLightningElemental"),
    Value<&PlayerSave::SeenEarthElemental>("SeenEarthElemental"),
    Value<&PlayerSave::SeenTaunt1>("SeenTaunt1"),
    Value<&PlayerSave::SeenTaunt2>("SeenTaunt2"),
    Value<&PlayerSave::SeenSpawner1>("SeenSpawner1"),
    Value<&PlayerSave::SeenSpawner2>("SeenSpawner2"),
    Value<&PlayerSave::SeenFinalBoss>("SeenFinalBoss"),
    Value<&PlayerSave::SeenDestroyer1>("SeenDestroyer1"),
    Value<&PlayerSave::SeenDestroyer2>("SeenDestroyer2"),
    Value<&PlayerSave::SeenDestroyer3>("SeenDestroyer3"),
    Value<&PlayerSave::SeenDestroyer4>("SeenDestroyer4"),
    Value<&PlayerSave::FinishedLevel15>("FinishedLevel15"),
    Value<&PlayerSave::FinishedLevel30>("FinishedLevel30"),
    Value<&PlayerSave::FinishedLevel45>("FinishedLevel45"),
    Value<&PlayerSave::FinishedLevel60>("FinishedLevel60"),
    Value<&PlayerSave::SeenStar1Tip>("SeenStar1Tip"),
    Value<&PlayerSave::SeenStar2Tip>("SeenStar2Tip"),
    Value<&PlayerSave::SeenStar3Tip>("SeenStar3Tip"),
    Value<&PlayerSave::LastSurvivalIndex1>("LastSurvivalIndex1"),
    Value<&PlayerSave::LastSurvivalIndex2>("LastSurvivalIndex2"),
    Value<&PlayerSave::LastSurvivalIndex3>("LastSurvivalIndex3"),
    Value<&PlayerSave::LastSurvivalIndex4>("LastSurvivalIndex4"),
    Value<&PlayerSave::LastSurvivalEnemyIndex1>("LastSurvivalEnemyIndex1"),
    Value<&PlayerSave::LastSurvivalEnemyIndex2>("LastSurvivalEnemyIndex2"),
    Value<&PlayerSave::LastSurvivalEnemyIndex3>("LastSurvivalEnemyIndex3"),
    Value<&PlayerSave::LastSurvivalEnemyIndex4>("LastSurvivalEnemyIndex4"),
    Value<&PlayerSave::LastSurvivalEnemyIndex5>("LastSurvivalEnemyIndex5"),
    Value<&PlayerSave::LastSurvivalEnemyIndex6>("LastSurvivalEnemyIndex6"),
    Value<&PlayerSave::LastSurvivalEnemyIndex7>("LastSurvivalEnemyIndex7"),
    Value<&PlayerSave::LastSurvivalEnemyIndex8>("LastSurvivalEnemyIndex8"),
};

// Binds the element names of PlayerData. The Blank rows give a name but no member pointer, so
// neither of those two values is taken from the record here. The strings are part of the saved
// format exactly as spelled, including "PrefferedCastle", the lower-case start of "licenseID" and
// the leading underscores of the totals.
constexpr Field<PlayerData> PlayerDataFields[] = {
    Blank<PlayerData>("Diamonds"),
    Blank<PlayerData>("SurvivalHighestScore"),
    Value<&PlayerData::PlayMusic>("PlayMusic"),
    Value<&PlayerData::PlaySounds>("PlaySounds"),
    Value<&PlayerData::PlayVibrations>("PlayVibrations"),
    Value<&PlayerData::PlayGraphicEffects>("PlayGraphicEffects"),
    Value<&PlayerData::HighQualityEffects>("HighQualityEffects"),
    Value<&PlayerData::OfferVideoAds>("OfferVideoAds"),
    Value<&PlayerData::TwoTapBuildMenu>("TwoTapBuildMenu"),
    Value<&PlayerData::UseDigMode>("UseDigMode"),
    Value<&PlayerData::AutoGameHubLogin>("AutoGameHubLogin"),
    Value<&PlayerData::PrefferedCastle>("PrefferedCastle"),
    Value<&PlayerData::TimesLoaded>("TimesLoaded"),
    Value<&PlayerData::GamesWon>("GamesWon"),
    Value<&PlayerData::GamesLost>("GamesLost"),
    Value<&PlayerData::SecondsPlayed>("SecondsPlayed"),
    Value<&PlayerData::RequestReview>("RequestReview"),
    Value<&PlayerData::RequestedReviewOnce>("RequestedReviewOnce"),
    Value<&PlayerData::RequestReviewDate>("RequestReviewDate"),
    Value<&PlayerData::licenseID>("licenseID"),
    Value<&PlayerData::SurvivalLastScore>("SurvivalLastScore"),
    Value<&PlayerData::SurvivalHighestWave>("SurvivalHighestWave"),
    Value<&PlayerData::VideoAdsWatched>("VideoAdsWatched"),
    Value<&PlayerData::VideoAdsIgnored>("VideoAdsIgnored"),
    Value<&PlayerData::VideoAdWatchedFor100>("VideoAdWatchedFor100"),
    Value<&PlayerData::VideoAdOffersWatched>("VideoAdOffersWatched"),
    Value<&PlayerData::VideoAdOffersCount>("VideoAdOffersCount"),
    Value<&PlayerData::VideoAdOffersWatchedThreeInARow>("VideoAdOffersWatchedThreeInARow"),
    Value<&PlayerData::DiamondsSpent>("DiamondsSpent"),
    Value<&PlayerData::DefaultLanguage>("DefaultLanguage"),
    Value<&PlayerData::LoggedMissingScreenDPI>("LoggedMissingScreenDPI"),
    Value<&PlayerData::LoggedModifiedAdHeight>("LoggedModifiedAdHeight"),
    Value<&PlayerData::LoggedCalculatedAdHeight>("LoggedCalculatedAdHeight"),
    Value<&PlayerData::NewsCollectionID>("NewsCollectionID"),
    Value<&PlayerData::AllowNewsPopup>("AllowNewsPopup"),
    Value<&PlayerData::LastNewsItemDisplayed1>("LastNewsItemDisplayed1"),
    Value<&PlayerData::LastNewsItemDisplayed2>("LastNewsItemDisplayed2"),
    {"AchievementUnlocks", WriteAchievementUnlocks, ReadAchievementUnlocks},
    Value<&PlayerData::_totalGoldMined>("_totalGoldMined"),
    Value<&PlayerData::_totalCrystalMined>("_totalCrystalMined"),
    Value<&PlayerData::_totalPowerCrystalMined>("_totalPowerCrystalMined"),
    Value<&PlayerData::_totalDiamondsMined>("_totalDiamondsMined"),
    Value<&PlayerData::_totalIceTowersBuilt>("_totalIceTowersBuilt"),
    Value<&PlayerData::_totalFireTowersBuilt>("_totalFireTowersBuilt"),
    Value<&PlayerData::_totalLightningTowersBuilt>("_totalLightningTowersBuilt"),
    Value<&PlayerData::_totalEarthTowersBuilt>("_totalEarthTowersBuilt"),
    Value<&PlayerData::_totalSupportBuilt>("_totalSupportBuilt"),
    Value<&PlayerData::_totalTrapsBuilt>("_totalTrapsBuilt"),
    Value<&PlayerData::_totalEnemiesKilled>("_totalEnemiesKilled"),
};

// Shared by both records; the record type and the table length are deduced from the arguments, so
// a table for another record type doesn't compile.
template <typename R, std::size_t N>
std::string Serialize(const R& record, std::string_view root, const Field<R> (&fields)[N]) {
    // The Writer gets the root name up front and gives up its text only through Finish, so the
    // fields have to be written between these two steps.
    Writer writer(root);
    WriteFields<R>(record, fields, writer);
    return writer.Finish();
}

// The counterpart of Serialize. The root name must be the one Serialize was given for the same
// record type. R is fixed by the table, so the callers don't spell it out.
template <typename R, std::size_t N>
std::unique_ptr<R> Read(std::string_view text, std::string_view root, const Field<R> (&fields)[N]) {
    // Owns the parsed tree. The root element and all nodes passed to the field readers are handles
    // into it, so it has to stay alive until ReadFields has returned.
    pugi::xml_document document;
    const pugi::xml_node element = ParseRoot(document, text, root);
    // An empty handle means there is no record to fill, and it becomes a null pointer. Callers
    // have to tell this apart from ReadError, which leaves as an exception.
    if (!element) return nullptr;
    // The record begins with its default values before any field is read, and the unique_ptr frees
    // it if a field reader throws.
    auto record = std::make_unique<R>();
    ReadFields<R>(*record, fields, element);
    return record;
}

}  // namespace

// The overload is chosen by record type, and each pairs its root name with its own table.
std::string Utils::SerializeObject(const PlayerSave& save) {
    return Serialize(save, "PlayerSave", PlayerSaveFields);
}

// The root name has to match the one in ReadPlayerData, or text written here could not be read
// back as this record.
std::string Utils::SerializeObject(const PlayerData& data) {
    return Serialize(data, "PlayerData", PlayerDataFields);
}

// Gives the caller ownership of the new record; test for null before using it.
std::unique_ptr<PlayerSave> SavedRecords::ReadPlayerSave(std::string_view text) {
    return Read(text, "PlayerSave", PlayerSaveFields);
}

// Same contract as ReadPlayerSave. The two kinds of text are told apart by their root name, so
// each has to go to its own reader.
std::unique_ptr<PlayerData> SavedRecords::ReadPlayerData(std::string_view text) {
    return Read(text, "PlayerData", PlayerDataFields);
}

}  // namespace Mox::Common
