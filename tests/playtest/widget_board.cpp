#include "playtest/widget_board.h"

#include "core/utils_persistent.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/kit.h"
#include "shell/widgets/blur_controller.h"
#include "shell/widgets/bounce_script.h"
#include "shell/widgets/grow_in_script.h"
#include "shell/widgets/menu_sparkle.h"
#include "shell/widgets/pulse_script.h"
#include "shell/widgets/rotate_script.h"
#include "shell/widgets/squash_script.h"
#include "shell/widgets/text_effect_script.h"

namespace playtest {
namespace {

engine::SpriteRenderer& Sprite(engine::SceneObject& parent, const char* name, const char* sprite,
                               glm::vec3 at) {
    auto& object = parent.GetScene().Create(name, &parent);
    object.SetLocalPosition(at);
    return object.AddComponent<engine::SpriteRenderer>(sprite);
}

/// A reward label as the level's pool makes them: an icon and a count beside it.
Mox::TextEffectScript& RewardLabel(engine::SceneObject& parent) {
    auto& object = parent.GetScene().Create("RewardLabel", &parent);
    auto& label = object.AddComponent<Mox::TextEffectScript>();
    label.EffectSprite = &Sprite(object, "Icon", "Interface_Resources_Gold", {-30, 0, -0.001f});
    label.EffectText = &kit::Label(object, "Count", "", 300, {90, 40}, true);
    label.EffectText->Object().SetLocalPosition({30, 0, -0.001f});
    return label;
}

void Widgets(engine::SceneObject& window) {
    // A dark face, so that the white glows and glints show.
    kit::Panel(window, "Face", {400, 380}, true).SetLocalPosition({0, 0, -0.0005f});

    // The pulse sets its own scale, so the glow is made large by its holder.
    auto& halo = kit::Node(window, "Halo", {-130, 80, -0.001f});
    halo.SetLocalScale({4, 4, 1});
    auto& pulse = Sprite(halo, "Glow", "FX_Glow", {0, 0, 0}).Object().AddComponent<PulseScript>();
    pulse.pulseScale = true;
    pulse.scaleSize = 1.3f;
    Sprite(window, "Diamond", "Interface_Resources_Diamond", {-130, 80, -0.002f});

    auto& star = Sprite(window, "Star", "FX_Star", {0, 80, -0.001f});
    star.Object().SetLocalScale({3, 3, 1});
    star.Object().AddComponent<RotateScript>().RotateSpeed = 90;

    auto& arrow = Sprite(window, "Arrow", "UI_Tutorial_Arrow", {130, 90, -0.001f});
    auto& bounce = arrow.Object().AddComponent<Mox::BounceScript>();
    bounce.BounceY = true;
    bounce.StartY = 70;
    bounce.EndY = 110;
    bounce.BounceDuration = 0.8f;

    auto& creature = Sprite(window, "Creature", "Enemies_Weak-1", {-130, -70, -0.001f});
    creature.Object().SetLocalScale({1.5f, 1.5f, 1});
    creature.Object().AddComponent<Mox::SquashScript>();

    auto& gem = Sprite(window, "Gem", "Interface_Resources_Crystal", {0, -70, -0.001f});
    auto& grow = gem.Object().AddComponent<Mox::GrowInScript>();
    grow.GrowDuration = 3;
    grow.GrowIn();

    auto& gold = Sprite(window, "Gold", "Dirt_Resources-Gold-LGE", {130, -70, -0.001f});
    auto& glint = Sprite(gold.Object(), "Glint", "FX_Glint", {10, 12, -0.001f});
    auto& sparkle = gold.Object().AddComponent<Mox::MenuSparkle>();
    sparkle.SparkleSprite = &glint;
    sparkle.maxScaleX = sparkle.maxScaleY = 2;
    sparkle.StartDelay = 0.2f;
}

}  // namespace

bool BuildWidgetBoard(engine::World& world) {
    engine::Scene* scene = world.ActiveScene();
    engine::Camera* behind = Mox::Common::Utils::mainCamera;
    if (!scene || !behind) return false;
    const int layer = engine::Layers::Get("WidgetBoard");

    // A camera of its own in front of every other, so that the board stays sharp over the blur.
    auto& root = scene->Create("WidgetBoard");
    auto& camera = root.AddComponent<engine::Camera>();
    camera.OrthoSize = behind->OrthoSize;
    camera.Zoom = behind->Zoom;
    camera.Depth = behind->Depth + 100;
    camera.CullingMask = engine::Layers::Mask(layer);

    auto& window = kit::Window(root, "Board", {460, 440});
    window.SetLocalPosition({0, 0, 5});
    Widgets(window);
    auto& reward = RewardLabel(window);
    root.SetLayerRecursively(layer);
    // A reward label hides itself when it is made, as the pool's labels do, and is shown after.
    world.FlushCreated();
    reward.Show(Mox::TextEffectScript::EffectType::Gold, 25, window, {0, -150, -0.003f}, true);

    auto& blur = root.AddComponent<Mox::BlurController>();
    blur.Blur = behind;
    blur.BlurSize = 10;
    blur.ShowBlur(true);
    return true;
}

}  // namespace playtest
