/*
 * Checks how game records turn into text and back, first for single numbers and dates, then for
 * whole PlayerSave and PlayerData documents. The expected XML is put together by hand with Lines,
 * LevelItem and NewSaveText, apart from the serializer, so a changed element name, order, indent
 * or default shows up as a text difference. In the round-trip tests a text goes through a
 * SavedRecords reader into a record, Utils::SerializeObject writes that record again, and the two
 * texts are compared. The last test feeds in texts that must not be read and expects an exception
 * for the whole record.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/record_text.h"
#include "core/record_xml.h"
#include "core/saved_records.h"

namespace {

using namespace Mox::Common;

// Joins the pieces with single newlines and puts none after the last, so callers can check the
// exact end of a document too. A piece may itself hold several lines, which is how a LevelItem
// block is passed in as one entry. The views may point at temporary strings, because those live
// until the calling expression ends.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (auto line : lines) {
        // The newline goes in front of a piece once there is text, so "a" and "b" give a, newline,
        // b. An empty first piece adds no line.
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

// The writer must put out exactly this line first, and the reader must accept it although the text
// arrives as a std::string of char. The encoding name is part of the compared bytes.
constexpr std::string_view Declaration = R"(<?xml version="1.0" encoding="utf-16"?>)";

// A level record of the kind every save holds 500 of.
std::string LevelItem(int number, bool unlocked) {
    // The indents of four and six spaces are those of an item inside the LevelData list of a
    // PlayerSave, so the block can be searched for in a serialized save as it stands. The values
    // that don't depend on the parameters are those of a level nobody has played.
    return Lines({"    <LevelData>", "      <LevelNumber>" + std::to_string(number) + "</LevelNumber>",
                  "      <Stars>0</Stars>",
                  std::string("      <Unlocked>") + (unlocked ? "true" : "false") + "</Unlocked>",
                  "      <MapFound>false</MapFound>", "      <Relic>false</Relic>",
                  "      <Perfected>false</Perfected>", "      <Attempts>0</Attempts>",
                  "      <Attempts_Quit>0</Attempts_Quit>", "      <Attempts_Fail>0</Attempts_Fail>",
                  "      <Attempts_Success>0</Attempts_Success>", "    </LevelData>"});
}

// Pins the number format at its turning points. 123456789012345 stays in plain digits while 1e15
// becomes 1E+15, and 0.0001 stays plain while 0.00001 becomes 1E-05. The exponent carries a sign
// and at least two digits. The sum 0.1 + 0.2 needs 17 digits, since a shorter text would read back
// as a different double.
TEST(RecordText, DoublesReadBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    for (auto [value, text] :
         {Case{15230, "15230"}, Case{12.5, "12.5"}, Case{1e15, "1E+15"},
          Case{123456789012345.0, "123456789012345"}, Case{0.1 + 0.2, "0.30000000000000004"},
          Case{0.0001, "0.0001"}, Case{0.00001, "1E-05"}, Case{-2.5e-7, "-2.5E-07"},
          Case{1.5e300, "1.5E+300"}, Case{-0.0, "-0"}, Case{HUGE_VAL, "INF"}, Case{-HUGE_VAL, "-INF"}}) {
        EXPECT_EQ(RecordText::FormatDouble(value), text);
        // Negative zero equals zero in this comparison, so the sign of "-0" is proved by the
        // format check above and not by the parse.
        EXPECT_EQ(RecordText::ParseDouble(text), value) << text;
    }
    // NaN stays out of the table because it compares unequal even to itself, so the shared
    // read-back check could not pass.
    EXPECT_EQ(RecordText::FormatDouble(std::nan("")), "NaN");
    // Infinity is matched by case: "INF" is read in the table above, "inf" is refused.
    EXPECT_FALSE(RecordText::ParseDouble("inf").has_value());
    EXPECT_FALSE(RecordText::ParseInt("").has_value());
    // Three billion lies above 2147483647, the largest 32-bit int. It has to come back as no
    // value, not as a wrapped negative number.
    EXPECT_FALSE(RecordText::ParseInt("3000000000").has_value());
    // Spaces around the word are ignored, and 1 counts as true alongside the written form "true".
    EXPECT_EQ(RecordText::ParseBool(" 1 "), true);
}

TEST(SavedDate, KeepsItsZoneAndFraction) {
    // The rows cover a date with no zone, one with Z, and offsets on both sides of UTC including a
    // half-hour one. The three kinds must stay apart, as Format has to give back the same text.
    // Fractions keep their digits, from .25 up to seven places, and 2024-02-29 is a real leap day.
    for (const char* text : {"0001-01-01T00:00:00", "2015-01-01T00:00:00", "2026-12-29T07:05:30.25+01:00",
                             "2024-02-29T23:59:59.1234567-03:30", "2020-06-01T12:00:00Z"}) {
        const auto date = SavedDate::Parse(text);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_EQ(date->Format(), text);
    }
    // Refused are the empty text, a 29 February in a year without one, a space where the T
    // belongs, and an offset cut short after one digit.
    for (const char* bad : {"", "2023-02-29T00:00:00", "2020-01-01 00:00:00", "2020-01-01T00:00:00+1"}) {
        EXPECT_FALSE(SavedDate::Parse(bad).has_value()) << bad;
    }
    // A whole second is used so no fraction takes part. The moment goes into local time and back,
    // so the result must not depend on the time zone of the machine.
    const auto moment = std::chrono::system_clock::from_time_t(1'700'000'000);
    EXPECT_EQ(SavedDate::FromLocal(moment).ToTimePoint(), moment);
}

// Looks at freshly constructed records through fragments of their text. The full text of a new
// save is compared in HandWrittenSaveRoundTrips.
TEST(SavedRecords, NewRecordsHaveTheStoredShape) {
    PlayerSave save;
    const std::string text = Utils::SerializeObject(save);
    // Matching from the first character proves that nothing comes before the declaration and that
    // AvailableStars is the first child.
    EXPECT_TRUE(text.starts_with(Lines(
        {Declaration,
         R"(<PlayerSave xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)",
         "  <AvailableStars>0</AvailableStars>"})));
    // Level 1 is open from the start, otherwise a new player would have nothing to play.
    EXPECT_NE(text.find(LevelItem(1, true)), std::string::npos);
    // The list and each item in it carry the same element name, so TowerUpgrades appears twice in
    // a row, at two depths.
    EXPECT_NE(
        text.find(Lines({"  <TowerUpgrades>", "    <TowerUpgrades>",
                         "      <SkillCategory>Ice</SkillCategory>", "      <SkillCount>16</SkillCount>"})),
        std::string::npos);
    // There is no newline after the closing tag, and the byte comparisons in this file depend on
    // that.
    EXPECT_TRUE(text.ends_with("  <LastSurvivalEnemyIndex8>0</LastSurvivalEnemyIndex8>\n</PlayerSave>"));

    PlayerData data;
    // The balance is set to show that it does not reach the profile text: Diamonds is written as
    // an empty element even with 750 in the record. The amount is stored under Utils::DiamondsKey
    // instead, as the saving tests show.
    data.Diamonds = 750;
    const std::string profile = Utils::SerializeObject(data);
    // The leading quote and bracket are the end of the root's start tag, which pins Diamonds as
    // the very first child.
    EXPECT_NE(profile.find(Lines(
                  {"\">", "  <Diamonds />", "  <SurvivalHighestScore />", "  <PlayMusic>true</PlayMusic>"})),
              std::string::npos);
    // A date that was never set is written as the first day of year 1, without a zone, and is not
    // left out.
    EXPECT_NE(profile.find("  <RequestReviewDate>0001-01-01T00:00:00</RequestReviewDate>"),
              std::string::npos);
    // An empty string becomes a self-closing element, not an open and close pair.
    EXPECT_NE(profile.find(Lines(
                  {"  <DefaultLanguage />", "  <LoggedMissingScreenDPI>false</LoggedMissingScreenDPI>"})),
              std::string::npos);
    EXPECT_NE(profile.find("  <AchievementUnlocks />"), std::string::npos);
    // A new profile already has an eight-character licenseID. The length alone is checked, not the
    // content.
    EXPECT_EQ(data.licenseID.size(), 8u);
}

// A profile written by hand in the stored form reads and writes back byte for byte.
TEST(SavedRecords, HandWrittenProfileRoundTrips) {
    // Many values differ from those of a new record, such as 41 loads or a last score of -3, so a
    // field the reader skipped would show in the result. The text also covers escaped characters,
    // a date with a fraction and an offset, and doubles in plain and exponent form. Stars_90
    // stands before CompleteLevel_1 on purpose: the unlocks must keep their stored order, and
    // sorting them by key would swap the two.
    const std::string text = Lines({
        Declaration,
        R"(<PlayerData xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)",
        "  <Diamonds />",
        "  <SurvivalHighestScore />",
        "  <PlayMusic>false</PlayMusic>",
        "  <PlaySounds>true</PlaySounds>",
        "  <PlayVibrations>true</PlayVibrations>",
        "  <PlayGraphicEffects>true</PlayGraphicEffects>",
        "  <HighQualityEffects>false</HighQualityEffects>",
        "  <OfferVideoAds>true</OfferVideoAds>",
        "  <TwoTapBuildMenu>true</TwoTapBuildMenu>",
        "  <UseDigMode>true</UseDigMode>",
        "  <AutoGameHubLogin>true</AutoGameHubLogin>",
        "  <PrefferedCastle>2</PrefferedCastle>",
        "  <TimesLoaded>41</TimesLoaded>",
        "  <GamesWon>0</GamesWon>",
        "  <GamesLost>0</GamesLost>",
        "  <SecondsPlayed>98765</SecondsPlayed>",
        "  <RequestReview>true</RequestReview>",
        "  <RequestedReviewOnce>true</RequestedReviewOnce>",
        "  <RequestReviewDate>2026-12-31T18:30:00.5+01:00</RequestReviewDate>",
        "  <licenseID>48151623</licenseID>",
        "  <SurvivalLastScore>-3</SurvivalLastScore>",
        "  <SurvivalHighestWave>17</SurvivalHighestWave>",
        "  <VideoAdsWatched>0</VideoAdsWatched>",
        "  <VideoAdsIgnored>2</VideoAdsIgnored>",
        "  <VideoAdWatchedFor100>false</VideoAdWatchedFor100>",
        "  <VideoAdOffersWatched>0</VideoAdOffersWatched>",
        "  <VideoAdOffersCount>0</VideoAdOffersCount>",
        "  <VideoAdOffersWatchedThreeInARow>false</VideoAdOffersWatchedThreeInARow>",
        "  <DiamondsSpent>1500</DiamondsSpent>",
        "  <DefaultLanguage>Portuguese (Brazil) &amp; &lt;more&gt;</DefaultLanguage>",
        "  <LoggedMissingScreenDPI>false</LoggedMissingScreenDPI>",
        "  <LoggedModifiedAdHeight>false</LoggedModifiedAdHeight>",
        "  <LoggedCalculatedAdHeight>false</LoggedCalculatedAdHeight>",
        "  <NewsCollectionID>-1</NewsCollectionID>",
        "  <AllowNewsPopup>true</AllowNewsPopup>",
        "  <LastNewsItemDisplayed1>12</LastNewsItemDisplayed1>",
        "  <LastNewsItemDisplayed2>-1</LastNewsItemDisplayed2>",
        "  <AchievementUnlocks>",
        "    <item>",
        "      <key>",
        "        <string>Stars_90</string>",
        "      </key>",
        "      <value>",
        "        <boolean>true</boolean>",
        "      </value>",
        "    </item>",
        "    <item>",
        "      <key>",
        "        <string>CompleteLevel_1</string>",
        "      </key>",
        "      <value>",
        "        <boolean>true</boolean>",
        "      </value>",
        "    </item>",
        "  </AchievementUnlocks>",
        "  <_totalGoldMined>15230</_totalGoldMined>",
        "  <_totalCrystalMined>12.5</_totalCrystalMined>",
        "  <_totalPowerCrystalMined>1E+15</_totalPowerCrystalMined>",
        "  <_totalDiamondsMined>0.30000000000000004</_totalDiamondsMined>",
        "  <_totalIceTowersBuilt>99</_totalIceTowersBuilt>",
        "  <_totalFireTowersBuilt>0</_totalFireTowersBuilt>",
        "  <_totalLightningTowersBuilt>0</_totalLightningTowersBuilt>",
        "  <_totalEarthTowersBuilt>0</_totalEarthTowersBuilt>",
        "  <_totalSupportBuilt>49</_totalSupportBuilt>",
        "  <_totalTrapsBuilt>0</_totalTrapsBuilt>",
        "  <_totalEnemiesKilled>4999</_totalEnemiesKilled>",
        "</PlayerData>",
    });
    const auto data = SavedRecords::ReadPlayerData(text);
    // The reader can return a null pointer, so the test has to stop here before the record is
    // used.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->licenseID, "48151623");
    // The entities are decoded in memory and must be escaped again on writing, which the text
    // comparison below covers.
    EXPECT_EQ(data->DefaultLanguage, "Portuguese (Brazil) & <more>");
    EXPECT_EQ(data->AchievementUnlocks.Count(), 2);
    EXPECT_EQ(Utils::SerializeObject(*data), text);
}

// The whole text of a new campaign record, element by element, as a save holds it.
std::string NewSaveText() {
    // Lines leaves no newline at the end, so every later part of this function begins with its
    // own. Adding one at the end of a part as well would leave blank lines and break the
    // comparison.
    std::string text = Lines(
        {Declaration,
         R"(<PlayerSave xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"});
    // Appends one simple child of the root at an indent of two spaces. It captures text by
    // reference, so the order of the calls is the order of the elements.
    const auto element = [&](std::string_view name, std::string_view value) {
        text += "\n  <" + std::string(name) + ">" + std::string(value) + "</" + std::string(name) + ">";
    };
    // The order of the names in this and the later lists is part of the stored form. Sorting or
    // regrouping them would make the comparison fail.
    for (auto name : {"AvailableStars", "TotalStars", "AvailableRelics", "TotalRelics", "LastTipMessage",
                      "LastLevelPlayed", "SecondLastLevelPlayed", "SurvivalAttempts", "SurvivalSuccess"}) {
        element(name, "0");
    }
    text += "\n  <LevelData>";
    // Numbers run from 0 to 499, and level 1 is the one entry that is unlocked; level 0 exists but
    // stays locked.
    for (int i = 0; i < 500; ++i)
        text += "\n" + LevelItem(i, i == 1);
    text += "\n  </LevelData>\n  <TowerUpgrades>";
    // The position in this list is also the index into TowerUpgrades, so index 2 is Lightning.
    for (auto tree : {"Ice", "Fire", "Lightning", "Earth"}) {
        text += "\n    <TowerUpgrades>\n      <SkillCategory>" + std::string(tree) +
                "</SkillCategory>\n      <SkillCount>16</SkillCount>";
        for (auto flag :
             {"XPBonus1", "XPBonus2", "RangeBonus1", "RangeBonus2", "DamageBonus1", "DamageBonus2",
              "CostBonus1", "CostBonus2", "AdvancedTower1", "AdvancedTower2", "StartingXPBonus", "StackBonus",
              "Special1", "Special2", "XPBonus3", "RangeBonus3", "DamageBonus3", "CostBonus3"}) {
            text += "\n      <" + std::string(flag) + ">false</" + std::string(flag) + ">";
        }
        // This last member of a tree is a number, not a flag, so it is written as 0 and kept out
        // of the loop above.
        text += "\n      <UnlockDamageBonus1>0</UnlockDamageBonus1>\n    </TowerUpgrades>";
    }
    text += "\n  </TowerUpgrades>";
    for (auto name : {"Unlocked_TowerUpgrades",
                      "Unlocked_Lightning",
                      "Unlocked_Earth",
                      "Unlocked_Frostbolt",
                      "Unlocked_LongBolt",
                      "Unlocked_Charging",
                      "Unlocked_Branching",
                      "Unlocked_Splash",
                      "Unlocked_Concussion",
                      "Unlocked_FireBomb",
                      "Unlocked_Rapid",
                      "Unlocked_Crystal",
                      "Unlocked_Power",
                      "Unlocked_DamageSupport",
                      "Unlocked_RangeSupport",
                      "Unlocked_XPSupport",
                      "Unlocked_GoldSupport",
                      "Unlocked_DamageMine",
                      "Unlocked_FreezeMine",
                      "Unlocked_AcidMine",
                      "Unlocked_StickyMine",
                      "Unlocked_Survival",
                      "GoldBonus1",
                      "GoldBonus2",
                      "CrystalBonus1",
                      "CrystalScavenger",
                      "SupportDamageBonus1",
                      "SupportRangeBonus1",
                      "SupportXPBonus1",
                      "SupportGoldBonus1",
                      "DamageTrapUpgrade",
                      "FreezeTrapUpgrade",
                      "AcidTrapUpgrade",
                      "StickyTrapUpgrade",
                      "XPSupportSellBonus",
                      "GoldMiningBonus1",
                      "GoldMiningBonus2",
                      "CrystalMiningBonus1",
                      "CrystalMiningBonus2",
                      "EnemyGoldBonus",
                      "PowerOrbXPBonus",
                      "PowerOrbPowerBonus",
                      "PowerOrbPickupBonus",
                      "RecycleTowers",
                      "FreeFirstTrap",
                      "ReducedSupportInflation",
                      "TreasureMapGold",
                      "ExplosiveFoundations",
                      "FireballGate",
                      "FreezeGate",
                      "SeenGold",
                      "SeenMap",
                      "SeenRelic",
                      "SeenPower",
                      "SeenCrystal",
                      "SeenDiamond",
                      "CompletedUpgradeScreenTutorial",
                      "SeenRelicUpgrades",
                      "SeenRelicReminder1",
                      "SeenRelicReminder2",
                      "SeenRelicReminder3",
                      "SeenBuildWelcome",
                      "SeenBuildIceCastle"}) {
        element(name, "false");
    }
    // The one flag in this run that is true in a new save. It sits between the two lists because
    // its place in the order counts as much as its value.
    element("SeenWeak1", "true");
    for (auto name : {"SeenWeak2",          "SeenFast1",        "SeenFast2",         "SeenFast3",
                      "SeenFast4",          "SeenNormal1",      "SeenNormal2",       "SeenNormal3",
                      "SeenTough1",         "SeenTough2",       "SeenTough3",        "SeenOgre1",
                      "SeenSplitter1",      "SeenSplitter2",    "SeenSplitter3",     "SeenSplitter4",
                      "SeenArmored1",       "SeenArmored2",     "SeenArmored3",      "SeenGhost1",
                      "SeenGhost2",         "SeenIceElemental", "SeenFireElemental", "SeenLightningElemental",
                      "SeenEarthElemental", "SeenTaunt1",       "SeenTaunt2",        "SeenSpawner1",
                      "SeenSpawner2",       "SeenFinalBoss",    "SeenDestroyer1",    "SeenDestroyer2",
                      "SeenDestroyer3",     "SeenDestroyer4",   "FinishedLevel15",   "FinishedLevel30",
                      "FinishedLevel45",    "FinishedLevel60",  "SeenStar1Tip",      "SeenStar2Tip",
                      "SeenStar3Tip"}) {
        element(name, "false");
    }
    for (auto name : {"LastSurvivalIndex1", "LastSurvivalIndex2", "LastSurvivalIndex3", "LastSurvivalIndex4",
                      "LastSurvivalEnemyIndex1", "LastSurvivalEnemyIndex2", "LastSurvivalEnemyIndex3",
                      "LastSurvivalEnemyIndex4", "LastSurvivalEnemyIndex5", "LastSurvivalEnemyIndex6",
                      "LastSurvivalEnemyIndex7", "LastSurvivalEnemyIndex8"}) {
        element(name, "0");
    }
    return text + "\n</PlayerSave>";
}

TEST(SavedRecords, HandWrittenSaveRoundTrips) {
    const std::string text = NewSaveText();
    // Checks the writer on its own first. If a default value changes, this line fails before the
    // reader is involved.
    EXPECT_EQ(Utils::SerializeObject(PlayerSave()), text);
    const auto save = SavedRecords::ReadPlayerSave(text);
    ASSERT_NE(save, nullptr);
    // Together with the check above, this shows that the reader restores the values as the writer
    // puts them out.
    EXPECT_EQ(Utils::SerializeObject(*save), text);
}

// The first half changes a few fields and sends them through writer and reader. The second half
// reads a short text whose layout differs from what the writer produces.
TEST(SavedRecords, ChangedSaveReadsBack) {
    PlayerSave expected;
    expected.TotalStars = expected.AvailableStars = 3;
    expected.LevelData[1].Stars = 3;
    expected.LevelData[2].Unlocked = true;
    expected.TowerUpgrades[2].XPBonus1 = true;
    expected.SupportXPBonus1 = true;
    expected.LastSurvivalEnemyIndex8 = 5;
    std::string text = Utils::SerializeObject(expected);
    // The elements in another order, an unknown one and attributes are all accepted.
    const auto reread = SavedRecords::ReadPlayerSave(text);
    ASSERT_NE(reread, nullptr);
    // Comparing texts covers every written field at once, without an equality operator for the
    // records.
    EXPECT_EQ(Utils::SerializeObject(*reread), text);
    // A field the writer left out would be missing from both texts and slip past the comparison
    // above, so two changed values are looked at directly.
    EXPECT_TRUE(reread->TowerUpgrades[2].XPBonus1);
    EXPECT_EQ(reread->LevelData[1].Stars, 3);

    // TotalStars comes before AvailableStars here, the namespace declarations are swapped, an
    // unknown element has a child of its own, and one known element carries an extra attribute.
    // None of this may stop the read or shift the values that follow.
    const std::string shuffled = Lines({
        Declaration,
        R"(<PlayerSave xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">)",
        "  <FromANewerVersion><Deep>1</Deep></FromANewerVersion>",
        R"(  <TotalStars note="x">7</TotalStars>)",
        "  <LevelData>",
        LevelItem(0, false),
        LevelItem(1, true),
        "  </LevelData>",
        "  <AvailableStars>2</AvailableStars>",
        "</PlayerSave>",
    });
    const auto shortSave = SavedRecords::ReadPlayerSave(shuffled);
    ASSERT_NE(shortSave, nullptr);
    EXPECT_EQ(shortSave->TotalStars, 7);
    EXPECT_EQ(shortSave->AvailableStars, 2);
    // A list in the text replaces the 500 default levels instead of being merged into them. The
    // reader leaves the list short; filling it up again happens when the game loads.
    EXPECT_EQ(shortSave->LevelData.size(), 2u);
    EXPECT_TRUE(shortSave->SeenWeak1);  // missing elements keep the new value
    // Unknown elements are skipped, not carried along, so they are gone after the next write.
    EXPECT_EQ(Utils::SerializeObject(*shortSave).find("FromANewerVersion"), std::string::npos);
}

TEST(SavedRecords, UnreadableTextsFailTheWholeRecord) {
    // The root is left open here, and each text built on it closes the root itself.
    const std::string head = std::string(Declaration) + "\n<PlayerData>";
    const auto item = [](std::string_view key) {
        return "<item><key><string>" + std::string(key) +
               "</string></key><value><boolean>true</boolean></value></item>";
    };
    // The cases are text that is no XML, the wrong root, an empty number, a fraction for an int, a
    // word that is no boolean, a word that is no date, the same key twice, a wrong element inside
    // the unlocks, and a root in a foreign namespace.
    for (const std::string& text : {
             std::string("not xml at all"),
             std::string(Declaration) + "\n<PlayerSave />",
             head + "<TimesLoaded></TimesLoaded></PlayerData>",
             head + "<TimesLoaded>1.5</TimesLoaded></PlayerData>",
             head + "<PlayMusic>yes</PlayMusic></PlayerData>",
             head + "<RequestReviewDate>tomorrow</RequestReviewDate></PlayerData>",
             head + "<AchievementUnlocks>" + item("Stars_90") + item("Stars_90") +
                 "</AchievementUnlocks></PlayerData>",
             head + "<AchievementUnlocks><entry /></AchievementUnlocks></PlayerData>",
             std::string(R"(<PlayerData xmlns="urn:elsewhere" />)"),
         }) {
        // One bad value rejects the whole record. The caller gets an exception, never a
        // half-filled profile.
        EXPECT_THROW(SavedRecords::ReadPlayerData(text), RecordXml::ReadError) << text;
    }
    // An unknown category name is an error as well; it does not fall back to the first tree.
    EXPECT_THROW(SavedRecords::ReadPlayerSave(
                     "<PlayerSave><TowerUpgrades><TowerUpgrades><SkillCategory>Water</SkillCategory>"
                     "</TowerUpgrades></TowerUpgrades></PlayerSave>"),
                 RecordXml::ReadError);
    // A root marked nil is valid and yields a null pointer without throwing, so callers need a
    // null check besides handling ReadError.
    EXPECT_EQ(SavedRecords::ReadPlayerData(
                  R"(<PlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:nil="true" />)"),
              nullptr);
}

}  // namespace
