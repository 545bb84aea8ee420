#include "scenes/tower_templates.h"

#include "battle/towers/ground_tile_effect_script.h"
#include "battle/towers/projectile_script.h"
#include "battle/towers/tower_card_script.h"
#include "battle/towers/tower_power_orb_script.h"
#include "battle/towers/tower_script.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/kit.h"
#include "shell/widgets/bounce_script.h"

namespace scenes {

namespace {

// Depths inside a tower, back to front (a smaller z draws in front).
namespace depth {
// All in front of the tower's own plane, so the ground it stands on never covers a part.
constexpr float OrbBottom = -0.001f;
constexpr float Base = -0.002f;
constexpr float ColorBase = -0.003f;
constexpr float Bottom = -0.004f;
constexpr float Turret = -0.005f;
constexpr float Flash = -0.006f;
constexpr float Top = -0.007f;
constexpr float Meter = -0.008f;
constexpr float Freeze = -0.009f;
constexpr float Marker = -0.010f;
constexpr float Arrow = -0.011f;
}  // namespace depth

// The "ready to upgrade" arrow: its rest place, its size and how far it rises as it bobs.
constexpr glm::vec2 UpgradeArrowAt{-21, 26};
constexpr float UpgradeArrowScale = 0.8f;
constexpr float UpgradeArrowBob = 4;

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, float z = 0) {
    engine::SceneObject& object = parent.GetScene().Create(name, &parent);
    object.SetLocalPosition({0, 0, z});
    return object;
}

engine::SpriteRenderer& Sprite(engine::SceneObject& parent, const char* name, float z,
                               const char* sprite = "") {
    auto& renderer = Child(parent, name, z).AddComponent<engine::SpriteRenderer>();
    if (*sprite != '\0') renderer.SetSprite(sprite);
    return renderer;
}

}  // namespace

engine::SceneObject& BuildTowerTemplate(engine::SceneObject& parent) {
    engine::SceneObject& tower = Child(parent, "Tower");
    tower.SetTag("Tower");
    auto& ts = tower.AddComponent<Mox::TowerScript>();
    ts.BaseSprite = &Sprite(tower, "Base", depth::Base);
    ts.ColorBaseSprite = &Sprite(tower, "ColorBase", depth::ColorBase);
    ts.BottomSprite = &Sprite(tower, "Bottom", depth::Bottom);
    ts.LightningSprite1 = &Sprite(tower, "LightningFlash1", depth::Bottom - 0.0005f);
    ts.LightningSprite2 = &Sprite(tower, "LightningFlash2", depth::Bottom - 0.0005f);
    ts.TurretTransform = &Child(tower, "Turret", depth::Turret);
    ts.TurretSprite = &Sprite(*ts.TurretTransform, "TurretSprite", 0);
    ts.TurretSpriteEffect1 = &Sprite(*ts.TurretTransform, "TurretEffect1", -0.0002f);
    ts.TurretSpriteEffect2 = &Sprite(*ts.TurretTransform, "TurretEffect2", -0.0002f);
    ts.FlashSprite = &Sprite(tower, "Flash", depth::Flash);
    ts.ChargeSprite = &Sprite(tower, "ChargeBall", depth::Flash - 0.0005f);
    ts.TopSprite = &Sprite(tower, "Top", depth::Top);
    ts.MeterSprite = &Sprite(*ts.TurretTransform, "Meter", depth::Meter - depth::Turret);
    ts.FreezeSprite = &Sprite(tower, "Freeze", depth::Freeze);
    ts.ProjectileSpawnPoint = &Child(*ts.TurretTransform, "ProjectileSpawnPoint");

    ts.PowerOrbSelection = &Child(tower, "PowerOrbSelection", depth::Marker);
    ts.PowerOrbSelection->AddComponent<engine::SpriteRenderer>("Interface_PowerOrb_BG_Active");
    // The marker shows only while the player is choosing a tower for an orb.
    ts.PowerOrbSelection->SetActive(false);
    // The power orb sits on the base's upper right corner, so the arrow takes the upper left one,
    // small enough to bob there without reaching the next tile's tower.
    ts.UpgradeArrow = &Child(tower, "UpgradeArrow", depth::Arrow);
    ts.UpgradeArrow->SetLocalPosition({UpgradeArrowAt.x, UpgradeArrowAt.y, depth::Arrow});
    ts.UpgradeArrow->SetLocalScale({UpgradeArrowScale, UpgradeArrowScale, 1});
    ts.UpgradeArrow->AddComponent<engine::SpriteRenderer>("Game_HUD_Icon_Upgrade");
    auto& bob = ts.UpgradeArrow->AddComponent<Mox::BounceScript>();
    bob.BounceY = true;
    bob.StartY = UpgradeArrowAt.y;
    bob.EndY = UpgradeArrowAt.y + UpgradeArrowBob;
    bob.BounceDuration = 0.5f;
    ts.UpgradeArrow->SetActive(false);

    ts.RangeCollider = &tower.AddComponent<engine::CircleCollider>(100.0f);
    ts.RangeCollider->IsTrigger = true;
    ts.AttachedPowerOrbTemplate = BuildAttachedPowerOrbTemplate;
    return tower;
}

engine::SceneObject& BuildAttachedPowerOrbTemplate(engine::SceneObject& parent) {
    engine::SceneObject& root = Child(parent, "AttachedPowerOrb");
    auto& orb = root.AddComponent<Mox::TowerPowerOrbScript>();
    orb.BaseExtension = &Sprite(root, "BaseExtension", depth::OrbBottom);
    orb.BaseCover = &Sprite(root, "BaseCover", depth::Base - 0.0005f);
    orb.PowerOrb = &Child(root, "PowerOrb", depth::Base - 0.0007f);
    orb.PowerOrb->AddComponent<engine::SpriteRenderer>("Resources_PowerOrb").Size = {18, 18};
    orb.PowerOrb->SetLocalScale(0.5f);
    orb.BasePowerOrbPulse = &Sprite(root, "Pulse", depth::Base - 0.0006f);
    return root;
}

engine::SceneObject& BuildProjectileTemplate(engine::SceneObject& parent) {
    engine::SceneObject& root = Child(parent, "Projectile");
    auto& shot = root.AddComponent<Mox::ProjectileScript>();
    shot.ProjectileSprite = &Sprite(root, "ProjectileSprite", 0);
    auto& contact = root.AddComponent<engine::CircleCollider>(6.0f);
    contact.IsTrigger = true;
    return root;
}

engine::SceneObject& BuildGroundAreaTemplate(engine::SceneObject& parent) {
    engine::SceneObject& root = Child(parent, "GroundArea");
    auto& area = root.AddComponent<Mox::GroundTileEffectScript>();
    area.EffectSprite = &Sprite(root, "EffectSprite", 0);
    area.BurnEffect = &Child(root, "Flames", -0.0005f).AddComponent<engine::ParticleSystem>();
    area.BurnEffect->UseEffect("Burn_Ground");
    area.StickyEffect = &Child(root, "Goo", -0.0005f).AddComponent<engine::ParticleSystem>();
    area.StickyEffect->UseEffect("Sticky_Ground");
    area.triggerCollider = &root.AddComponent<engine::CircleCollider>(50.0f);
    area.triggerCollider->IsTrigger = true;
    return root;
}

engine::SceneObject& BuildIceFogTemplate(engine::SceneObject& parent) {
    engine::SceneObject& root = Child(parent, "IceFog");
    auto& fog = root.AddComponent<Mox::GroundTileEffectScript_IceFog>();
    auto& mist = root.AddComponent<engine::SpriteRenderer>("Effects_IceFog_Mist");
    mist.Color = {0.85f, 0.95f, 1, 0.55f};
    root.SetLocalScale(1.6f);
    fog.triggerCollider = &root.AddComponent<engine::CircleCollider>(45.0f);
    fog.triggerCollider->IsTrigger = true;
    // Hidden from the moment it is made, until whoever made it shows it.
    fog.Deactivate();
    return root;
}

/// The height of the card's stats row, from the card's middle.
constexpr float StatsY = -48;
/// The titles' one size, in tenths of a unit.
constexpr int TitleSize = 150;

engine::SceneObject& BuildTowerCard(engine::SceneObject& parent) {
    engine::SceneObject& root = kit::Panel(parent, "TowerCard", {170, 150}, true);
    auto& card = root.AddComponent<Mox::TowerCardScript>();
    // Room for two lines: "name - level" in capitals outgrows one line in several languages.
    // The titles come in the colours of their elements, and the deeper ones (the blast trap's
    // red, the sticky trap's green) sink into the dark panel; a strip of paper behind the title
    // lets every one of them stand out.
    // The strip reaches the card's top edge, so that two lines keep their outline on it.
    auto& plate = kit::Panel(root, "TitlePlate", {160, 44}, false);
    plate.SetLocalPosition({0, 52, -0.0005f});
    // Every title reads at one size, the smallest the game shows, whichever card is up and
    // whatever its language: at that size nearly every name keeps to one line, and the few
    // longest ("ЛЕДЯНАЯ БАШНЯ – 1") take two at the same size instead of a smaller one.
    card.TitleLabel = &kit::Label(root, "Title", "", TitleSize, {154, 36}, true);
    card.TitleLabel->MinFontSize = TitleSize;
    card.TitleLabel->Object().SetLocalPosition({0, 53, -0.001f});
    card.TitleLabel->LineSpacing = 0.85f;  // capitals only: two lines may sit close
    // At this size a full rim fills the gap between the words: "ICE TOWER" would read as one.
    card.TitleLabel->Outline = 1.25f;
    card.DescriptionLabel = &kit::Label(root, "Description", "", 150, {150, 65}, true);
    card.DescriptionLabel->Object().SetLocalPosition(0, -3);
    card.TowerStats = &Child(root, "TowerStats");
    card.TowerStats->SetLocalPosition(0, StatsY);
    // Each figure has its picture beside it, so that "7-9" reads as damage and "Slow" as the
    // rate of fire without a word of caption. The row keeps to the slate inside the card's
    // wooden rim: a picture or a letter on the rim looks spilt over the edge. The card shares
    // the row out between the two figures each time it shows a tower.
    auto icon = [&](const char* name, const char* sprite, float x) {
        Sprite(*card.TowerStats, name, -0.001f, sprite).Object().SetLocalPosition(x, 0);
    };
    icon("DamageIcon", "Game_Card_Icon_Damage", -64);
    card.DamageLabel = &kit::Label(*card.TowerStats, "Damage", "", 130, {38, 20}, true);
    card.DamageLabel->Horizontal = engine::HAlign::Left;
    card.DamageLabel->Object().SetLocalPosition(-32, 0);
    card.DamageLabel->MinFontSize = 100;
    icon("FireRateIcon", "Game_Card_Icon_FireRate", 3);
    // A rate of two words ("Очень медленно", "Sehr langsam") takes a line for each rather than
    // shrink out of reading; the one-word rates shrink a little to their box.
    card.FireRateLabel = &kit::Label(*card.TowerStats, "FireRate", "", 140, {74, 28}, true);
    card.FireRateLabel->Object().SetLocalPosition(37, 0);
    card.FireRateLabel->MinFontSize = 110;
    card.FireRateLabel->LineSpacing = 0.85f;
    card.FireRateLabel->Horizontal = engine::HAlign::Left;  // beside its picture
    return root;
}

}  // namespace scenes
