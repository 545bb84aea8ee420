// How a tower looks: its base by size and element, the turret or the lightning column of its
// kind, the level meter and where its shots leave from.

#include <array>
#include <string>
#include <string_view>

#include "battle/towers/tower_power_orb_script.h"
#include "battle/towers/tower_script.h"
#include "core/utils_towers.h"
#include "engine/scene_object.h"

namespace Mox {

namespace {

using Common::Utils::TowerType;

// One row of the look table, holding sprite names for a single tower kind. An empty name means the
// kind has no such part, and SetSprite then hides the sprite. The views refer to string literals,
// so they stay valid for the whole run.
struct TowerLook {
    TowerType type;
    // The element's coloured layer; the plain base beneath it is not in the table, as
    // UpdateSprites picks that by size alone.
    std::string_view colorBase;
    std::string_view turret, turretEffect1, turretEffect2;
    // Only the charging tower has a charge ball, and only the lightning kinds have a flash, bottom
    // flash and top. The earth kinds fill in bottom as well, so a bottom does not mark a lightning
    // tower.
    std::string_view chargeBall, flash, bottom, bottomFlash, top;
    // Ends in a dash because the level is appended to it: "Towers_Fire-Meter-" at level 2 asks for
    // "Towers_Fire-Meter-2".
    std::string_view meterPrefix;
    glm::vec3 spawnPoint;  // on the turret for turret towers, on the tower for lightning towers
};

// clang-format off
constexpr std::array<TowerLook, 12> Looks{{
    // kind                 coloured base                   turret                      turret effect 1                    turret effect 2                  charge ball               flash                              bottom                      bottom flash                       top                      meter prefix                spawn point
    {TowerType::IceBolt,    "Towers_Base-Ice-Small",        "Towers_IceBolt-Turret",    "Towers_IceBolt-Turret-Effect",    "",                              "",                       "",                                "",                         "",                                "",                      "Towers_IceBolt-Meter-",    {25, 0, 0}},
    {TowerType::FrostBolt,  "Towers_Base-Ice-Large",        "Towers_FrostBolt-Turret",  "Towers_FrostBolt-Turret-Effect",  "",                              "",                       "",                                "",                         "",                                "",                      "Towers_FrostBolt-Meter-",  {25, 0, 0}},
    {TowerType::LongBolt,   "Towers_Base-Ice-Large",        "Towers_LongBolt-Turret",   "Towers_LongBolt-Turret-Effect",   "",                              "",                       "",                                "",                         "",                                "",                      "Towers_LongBolt-Meter-",   {25, 0, 0}},
    {TowerType::Fire,       "Towers_Base-Fire-Small",       "Towers_Fire-Turret",       "Towers_Fire-Turret-Effect",       "",                              "",                       "",                                "",                         "",                                "",                      "Towers_Fire-Meter-",       {45, 0, 0}},
    {TowerType::Rapid,      "Towers_Base-Fire-Large",       "Towers_Rapid-Turret",      "Towers_Rapid-Turret-Effect1",     "Towers_Rapid-Turret-Effect2",   "",                       "",                                "",                         "",                                "",                      "Towers_Rapid-Meter-",      {50, -10, 0}},
    {TowerType::FireBomb,   "Towers_Base-Fire-Large",       "Towers_FireBomb-Turret",   "Towers_FireBomb-Turret-Effect",   "",                              "",                       "",                                "",                         "",                                "",                      "Towers_FireBomb-Meter-",   {45, 0, 0}},
    {TowerType::Lightning,  "Towers_Base-Lightning-Small",  "",                         "",                                "",                              "",                       "Towers_Lightning-Middle-Effect",  "Towers_Lightning-Bottom",  "Towers_Lightning-Bottom-Effect",  "Towers_Lightning-Top",  "Towers_Lightning-Meter-",  {0, 0, 0}},
    {TowerType::Branching,  "Towers_Base-Lightning-Large",  "",                         "",                                "",                              "",                       "Towers_Branching-Middle-Effect",  "Towers_Branching-Bottom",  "Towers_Branching-Bottom-Effect",  "Towers_Branching-Top",  "Towers_Branching-Meter-",  {0, 0, 0}},
    {TowerType::Charging,   "Towers_Base-Lightning-Large",  "",                         "",                                "",                              "Towers_Charging-Middle", "Towers_Charging-Middle-Effect",   "Towers_Charging-Bottom",   "Towers_Charging-Bottom-Effect",   "Towers_Charging-Top",   "Towers_Charging-Meter-",   {0, 0, 0}},
    {TowerType::Earth,      "Towers_Base-Earth-Small",      "Towers_Earth-Turret",      "Towers_Earth-Turret-Effect",      "",                              "",                       "",                                "Towers_Earth-Bottom",      "",                                "",                      "Towers_Earth-Meter-",      {45, 0, 0}},
    {TowerType::Splash,     "Towers_Base-Earth-Large",      "Towers_Splash-Turret",     "Towers_Splash-Turret-Effect",     "",                              "",                       "",                                "Towers_Splash-Bottom",     "",                                "",                      "Towers_Splash-Meter-",     {45, 0, 0}},
    {TowerType::Concussion, "Towers_Base-Earth-Large",      "Towers_Concussion-Turret", "Towers_Concussion-Turret-Effect", "",                              "",                       "",                                "Towers_Concussion-Bottom", "",                                "",                      "Towers_Concussion-Meter-", {45, 0, 0}},
}};
// clang-format on

const TowerLook* LookOf(TowerType type) {
    // The returned pointer leads into the constant table, so callers may keep it but never free
    // it. A type without a row gives null, which UpdateSprites has to check.
    for (const TowerLook& look : Looks) {
        if (look.type == type) return &look;
    }
    return nullptr;
}

/// An empty name hides the sprite; any other sets and shows it.
void SetSprite(engine::SpriteRenderer* sprite, std::string_view name) {
    if (sprite == nullptr) return;
    // The image is changed only for a real name; hiding leaves the last image assigned and just
    // switches the object off.
    if (!name.empty()) sprite->SetSprite(name);
    sprite->Object().SetActive(!name.empty());
}

void Hide(engine::SpriteRenderer* sprite) {
    if (sprite != nullptr) sprite->Object().SetActive(false);
}

// Replaces the whole colour, not just the alpha, so callers pass white to leave the image
// untinted.
void SetAlpha(engine::SpriteRenderer* sprite, glm::vec4 colour) {
    if (sprite != nullptr) sprite->Color = colour;
}

}  // namespace

// Rebuilds the whole look from Type and Level, so both must be set before the call. Activate
// passes true for a newly placed tower; Upgrade passes false so that the turret keeps its current
// aim.
void TowerScript::UpdateSprites(bool resetTurretPosition) {
    namespace U = Common::Utils;
    const bool advanced = U::IsAdvancedTowerType(Type);
    const bool lightning = U::IsLightningTowerType(Type);
    // The orb's place depends on the tower's size, so it is set again whenever an upgrade may have
    // changed that size.
    if (powerOrbScript != nullptr) powerOrbScript->PositionPowerOrb(advanced);

    SetSprite(FreezeSprite, advanced ? "Effects_Tower_Freeze_Large" : "Effects_Tower_Freeze_Small");
    // SetSprite has just switched the object on because its name is not empty. This line puts back
    // the real state; without it every unfrozen tower would show the freeze effect.
    if (FreezeSprite != nullptr) FreezeSprite->Object().SetActive(IsFrozen());
    SetSprite(BaseSprite, advanced ? "Towers_Base-Large" : "Towers_Base-Small");

    // Clears the parts of the previous kind. The table lookup below sets each of these sprites
    // again, so this loop matters for a type that has no row, where the method returns early.
    for (engine::SpriteRenderer* sprite :
         {ChargeSprite, LightningSprite1, LightningSprite2, FlashSprite, BottomSprite, TopSprite,
          TurretSprite, TurretSpriteEffect1, TurretSpriteEffect2})
        Hide(sprite);
    // The cap uses one image for all lightning kinds, so it has no table column and is only
    // switched on or off.
    if (TopCapSprite != nullptr) TopCapSprite->Object().SetActive(lightning);

    // White with zero alpha: the effect sprites may be active yet invisible. The fields and the
    // sprites get the same value, so they start out in step.
    pulseColor = flashColorLightning = flashColorTurret1 = flashColorTurret2 = {1, 1, 1, 0};
    SetAlpha(FlashSprite, flashColorLightning);
    SetAlpha(TurretSpriteEffect1, flashColorTurret1);
    SetAlpha(TurretSpriteEffect2, flashColorTurret2);

    const TowerLook* look = LookOf(Type);
    // Without a row, the coloured base, meter, spawn point and turret rotation all stay as they
    // were.
    if (look == nullptr) return;
    SetSprite(ColorBaseSprite, look->colorBase);
    SetSprite(TurretSprite, look->turret);
    SetSprite(TurretSpriteEffect1, look->turretEffect1);
    SetSprite(TurretSpriteEffect2, look->turretEffect2);
    SetSprite(ChargeSprite, look->chargeBall);
    SetSprite(FlashSprite, look->flash);
    SetSprite(BottomSprite, look->bottom);
    SetSprite(LightningSprite1, look->bottomFlash);
    // Both sprites share one image and lie apart only in alpha, which is set near the end of this
    // method.
    SetSprite(LightningSprite2, look->bottomFlash);
    SetSprite(TopSprite, look->top);
    if (MeterSprite != nullptr) {
        MeterSprite->SetSprite(std::string(look->meterPrefix) + std::to_string(Level));
        // A turret tower's meter hangs on the turret and turns with it. Lightning towers do not
        // aim a turret, so theirs hangs on the coloured base, or keeps its parent if there is
        // none.
        engine::SceneObject* meterParent =
            lightning ? (ColorBaseSprite ? &ColorBaseSprite->Object() : nullptr) : TurretTransform;
        if (meterParent != nullptr) MeterSprite->Object().SetParent(meterParent);
        // Local rotation is relative to the parent, so it is zeroed after the parent is set to
        // line the meter up with it.
        MeterSprite->Object().SetLocalRotation(0);
    }
    if (ProjectileSpawnPoint != nullptr) {
        // The offset is in the parent's space: {45, 0, 0} on a turret lies 45 units along its own
        // x axis and swings round as it aims, while {0, 0, 0} on a lightning tower is the tower's
        // origin.
        engine::SceneObject* spawnParent = lightning ? &Object() : TurretTransform;
        if (spawnParent != nullptr) ProjectileSpawnPoint->SetParent(spawnParent);
        ProjectileSpawnPoint->SetLocalPosition(look->spawnPoint);
    }
    if (lightning) {
        // Starts the pair with the first sprite fully visible and the second fully transparent.
        // Other kinds keep the zero alpha given to pulseColor above.
        pulseColor.a = 1;
        SetAlpha(LightningSprite1, {1, 1, 1, 1});
        SetAlpha(LightningSprite2, {1, 1, 1, 0});
    }
    // Angles run counterclockwise from the x axis, so 270 degrees points the turret straight down.
    if (resetTurretPosition && TurretTransform != nullptr) TurretTransform->SetLocalRotation(270);
}

}  // namespace Mox
