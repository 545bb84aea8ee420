#pragma once
/// A button: an object with a collider that reacts to taps. It goes down when a press lands on it
/// (and on nothing nearer the viewer) and raises Clicked when the release lands on it too. While
/// down it shows its pressed sprite, or sinks a little when it has none.

#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class Camera;
class SpriteRenderer;

class Button : public Component {
  public:
    /// Whether taps do anything; a switched-off button also shows its normal look.
    bool Interactable = true;
    /// Sprite while held down; empty to sink instead.
    std::string PressedSprite;
    /// The camera through which taps are tested; null: the first camera that shows its layer.
    Camera* TouchCamera = nullptr;

    Event<Button&> Clicked;
    /// Raised on the press, before any click.
    Event<Button&> Pressed;

    bool IsDown() const { return down; }

    void Awake() override;
    void OnDisable() override;

  private:
    static void ProcessInput();
    void SetDown(bool value);

    SpriteRenderer* look = nullptr;
    std::string normalSprite;
    bool down = false;
};

}  // namespace engine
