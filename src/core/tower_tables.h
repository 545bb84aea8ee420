/*
 * Holds the fixed combat numbers for twelve tower kinds in one constexpr table and gives each
 * column of a row its own name for direct lookup by level. The named arrays are references into
 * the Towers rows, not copies, so a number is changed in one place only. They reach their row by a
 * fixed position, which ties them to the row order. Valid levels are 1 to 3, and entry 0 is zero
 * in every column.
 */
#pragma once
/// The tower tables: damage, time between shots, reach and shot speed of every kind, by level.
/// Entry 0 of each row is no level. The rows keep the names the battle has always read them by:
/// the fire bomb's timing and reach go by "Splash", and the splash tower's numbers by "Spread".

#include <array>
#include <string_view>

namespace Mox::Common::Utils {

// A plain aggregate filled by position, so the members must stay in the order of the columns in
// the table. Swapping two members of the same type, such as cooldown and range, would still
// compile and silently exchange their numbers.
struct TowerTable {
    std::string_view name;
    std::array<double, 4> lowDamage;  // entry 0 is no level
    // Upper end of the damage at a level; in each row it lies above lowDamage for levels 1 to 3.
    // IceBolt at level 2 has 11 and 13.
    std::array<double, 4> highDamage;
    // Time between shots, so a smaller number fires faster. Only FrostBolt, Fire and Rapid speed
    // up with level. Rapid's low damage per unit of time goes from 12 / 0.375 = 32 at level 1 to
    // 24 / 0.3 = 80 at level 3. Such a division needs a level of at least 1, because entry 0 is
    // zero.
    std::array<float, 4> cooldown;
    // Grows with each level in every row, by 5 or by 10.
    std::array<float, 4> range;
    // The same at levels 1 to 3 within a row. Lightning, Branching and Charging hold zeros here,
    // so this can't be used as a divisor for every kind.
    std::array<float, 4> speed;
};

// By kind, in the order of TowerType from IceBolt on.
// clang-format off
inline constexpr std::array<TowerTable, 12> Towers{{
    // kind        low damage           high damage          cooldown                       range                 shot speed
    {"IceBolt",    {0, 7, 11, 18},      {0, 9, 13, 20},      {0, 1.5f, 1.5f, 1.5f},         {0, 185, 195, 205},   {0, 380, 380, 380}},
    {"FrostBolt",  {0, 26, 40, 54},     {0, 32, 46, 60},     {0, 1.245f, 1.11f, 1.0f},      {0, 210, 215, 220},   {0, 320, 320, 320}},
    {"LongBolt",   {0, 62, 100, 150},   {0, 70, 110, 165},   {0, 3, 3, 3},                  {0, 235, 245, 255},   {0, 420, 420, 420}},
    {"Fire",       {0, 4, 5, 8},        {0, 5, 7, 10},       {0, 0.57f, 0.54f, 0.5f},       {0, 135, 140, 145},   {0, 290, 290, 290}},
    {"Rapid",      {0, 12, 18, 24},     {0, 14, 20, 26},     {0, 0.375f, 0.33375f, 0.3f},   {0, 155, 160, 165},   {0, 330, 330, 330}},
    {"FireBomb",   {0, 36, 58, 85},     {0, 48, 72, 100},    {0, 3.75f, 3.75f, 3.75f},      {0, 165, 175, 185},   {0, 330, 330, 330}},
    {"Lightning",  {0, 4, 7, 12},       {0, 7, 10, 15},      {0, 1.5f, 1.5f, 1.5f},         {0, 150, 160, 170},   {0, 0, 0, 0}},
    {"Branching",  {0, 18, 30, 45},     {0, 24, 38, 55},     {0, 2.25f, 2.25f, 2.25f},      {0, 180, 185, 190},   {0, 0, 0, 0}},
    {"Charging",   {0, 28, 46, 70},     {0, 36, 55, 80},     {0, 2.25f, 2.25f, 2.25f},      {0, 190, 195, 200},   {0, 0, 0, 0}},
    {"Earth",      {0, 10, 14, 26},     {0, 18, 26, 38},     {0, 3, 3, 3},                  {0, 165, 175, 185},   {0, 400, 400, 400}},
    {"Splash",     {0, 38, 60, 90},     {0, 52, 80, 115},    {0, 3, 3, 3},                  {0, 195, 205, 215},   {0, 400, 400, 400}},
    {"Concussion", {0, 60, 95, 145},    {0, 70, 110, 160},   {0, 3.75f, 3.75f, 3.75f},      {0, 195, 205, 215},   {0, 400, 400, 400}},
}};
// clang-format on

inline constexpr const auto& IceBoltLowDamages = Towers[0].lowDamage;
// Each name is bound to a row by number and not by its text. Inserting or reordering rows would
// leave these lines compiling while they read another tower's numbers.
inline constexpr const auto& IceBoltHighDamages = Towers[0].highDamage;
inline constexpr const auto& IceBoltCooldowns = Towers[0].cooldown;
inline constexpr const auto& IceBoltRanges = Towers[0].range;
inline constexpr const auto& IceBoltSpeeds = Towers[0].speed;
inline constexpr const auto& FrostBoltLowDamages = Towers[1].lowDamage;
inline constexpr const auto& FrostBoltHighDamages = Towers[1].highDamage;
inline constexpr const auto& FrostBoltCooldowns = Towers[1].cooldown;
inline constexpr const auto& FrostBoltRanges = Towers[1].range;
inline constexpr const auto& FrostBoltSpeeds = Towers[1].speed;
inline constexpr const auto& LongBoltLowDamages = Towers[2].lowDamage;
inline constexpr const auto& LongBoltHighDamages = Towers[2].highDamage;
inline constexpr const auto& LongBoltCooldowns = Towers[2].cooldown;
inline constexpr const auto& LongBoltRanges = Towers[2].range;
inline constexpr const auto& LongBoltSpeeds = Towers[2].speed;
inline constexpr const auto& FireLowDamages = Towers[3].lowDamage;
inline constexpr const auto& FireHighDamages = Towers[3].highDamage;
inline constexpr const auto& FireCooldowns = Towers[3].cooldown;
inline constexpr const auto& FireRanges = Towers[3].range;
inline constexpr const auto& FireSpeeds = Towers[3].speed;
inline constexpr const auto& RapidLowDamages = Towers[4].lowDamage;
inline constexpr const auto& RapidHighDamages = Towers[4].highDamage;
inline constexpr const auto& RapidCooldowns = Towers[4].cooldown;
inline constexpr const auto& RapidRanges = Towers[4].range;
inline constexpr const auto& RapidSpeeds = Towers[4].speed;
inline constexpr const auto& FireBombLowDamages = Towers[5].lowDamage;
inline constexpr const auto& FireBombHighDamages = Towers[5].highDamage;
// From here the row called "FireBomb" continues under the Splash names. SplashRanges[1] is 165,
// taken from row 5, and not the 195 of the row called "Splash".
inline constexpr const auto& SplashCooldowns = Towers[5].cooldown;
inline constexpr const auto& SplashRanges = Towers[5].range;
inline constexpr const auto& SplashSpeeds = Towers[5].speed;
// The three lightning kinds, rows 6 to 8, get no speed name; their speed columns are all zero.
inline constexpr const auto& LightningLowDamages = Towers[6].lowDamage;
inline constexpr const auto& LightningHighDamages = Towers[6].highDamage;
inline constexpr const auto& LightningCooldowns = Towers[6].cooldown;
inline constexpr const auto& LightningRanges = Towers[6].range;
inline constexpr const auto& BranchingLowDamages = Towers[7].lowDamage;
inline constexpr const auto& BranchingHighDamages = Towers[7].highDamage;
inline constexpr const auto& BranchingCooldowns = Towers[7].cooldown;
inline constexpr const auto& BranchingRanges = Towers[7].range;
inline constexpr const auto& ChargingLowDamages = Towers[8].lowDamage;
inline constexpr const auto& ChargingHighDamages = Towers[8].highDamage;
inline constexpr const auto& ChargingCooldowns = Towers[8].cooldown;
inline constexpr const auto& ChargingRanges = Towers[8].range;
inline constexpr const auto& EarthLowDamages = Towers[9].lowDamage;
inline constexpr const auto& EarthHighDamages = Towers[9].highDamage;
inline constexpr const auto& EarthCooldowns = Towers[9].cooldown;
inline constexpr const auto& EarthRanges = Towers[9].range;
inline constexpr const auto& EarthSpeeds = Towers[9].speed;
// Row 10 is called "Splash" in the table but is read through the Spread names. SpreadCooldowns[1]
// is 3, while SplashCooldowns[1] is 3.75 from the fire bomb.
inline constexpr const auto& SpreadLowDamages = Towers[10].lowDamage;
inline constexpr const auto& SpreadHighDamages = Towers[10].highDamage;
inline constexpr const auto& SpreadCooldowns = Towers[10].cooldown;
inline constexpr const auto& SpreadRanges = Towers[10].range;
inline constexpr const auto& SpreadSpeeds = Towers[10].speed;
// The last row, at position 11; the array is declared with exactly twelve entries, so a new kind
// also needs that size raised.
inline constexpr const auto& ConcussionLowDamages = Towers[11].lowDamage;
inline constexpr const auto& ConcussionHighDamages = Towers[11].highDamage;
inline constexpr const auto& ConcussionCooldowns = Towers[11].cooldown;
inline constexpr const auto& ConcussionRanges = Towers[11].range;
inline constexpr const auto& ConcussionSpeeds = Towers[11].speed;

}  // namespace Mox::Common::Utils
