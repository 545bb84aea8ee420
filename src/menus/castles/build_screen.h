#pragma once
/// The castle picker of the menu: pages through the four castles, each drawn from its parts with
/// its name, description and number of castle towers, and selects the one that defends the next
/// levels. The newest castle's page opens first, with a badge, until the player has seen it.
/// Every hide saves 0.3 s later.
///
/// The builder sets every reference; the screen wires its buttons (tag "BuildButton") itself.

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class Button;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class MenuCastle;

namespace Mox {

class PopupDialog;

class BuildScreen : public engine::Component {
  public:
    static constexpr int PageCount = 4;

    PopupDialog* popupScript = nullptr;
    ::MenuCastle* castle = nullptr;
    engine::TextLabel* Title = nullptr;
    engine::TextLabel* Description = nullptr;
    engine::SceneObject* NewItemBadge = nullptr;
    engine::SpriteRenderer* SelectButton = nullptr;
    engine::Button* SelectButtonScript = nullptr;
    engine::TextLabel* SelectButtonLabel = nullptr;
    engine::TextLabel* TowerCount = nullptr;
    engine::ParticleSystem* StarEffect = nullptr;
    /// The marker on the menu's castle button; the menu sets it when it has one.
    engine::SceneObject* BuildMenuAlert = nullptr;
    int index = 0;
    std::array<std::string, PageCount> localiseKeys;
    /// The close, next, previous and select buttons; the builder lists them.
    std::vector<engine::Button*> Buttons;

    void Show(bool animate);
    void Hide(bool animate);
    bool HandleBackButton();
    bool IsOpen() const;
    void ShowPage(int newIndex);
    void HandleSelectButton();
    void SetupSelectButtonAsActive(bool active);
    void UpdateGraphic(int page, bool animate);
    void Refresh(bool description, bool castlePicture);

    /// Castle towers of each castle, by page.
    static int TowerCountOf(int page);

    void Awake() override;
    void Start() override;

  private:
    void OnButton(engine::Button& button);
};

}  // namespace Mox
