#pragma once
/// The little window that tells the player how many diamonds a watched video brought, with a
/// burst of diamonds sized to the amount. It lives in the persistent set; the menu opens it.

#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class PopupDialog;

class ShopIAPDialog : public engine::Component {
  public:
    PopupDialog* PopupScript = nullptr;
    engine::SceneObject* Success_General = nullptr;
    engine::SceneObject* Background_Small = nullptr;
    engine::TextLabel* SuccessGeneralTitle = nullptr;
    engine::TextLabel* SuccessGeneralDesc = nullptr;
    engine::ParticleSystem* Diamonds_XS = nullptr;
    engine::ParticleSystem* Diamonds_S = nullptr;
    engine::ParticleSystem* Diamonds_M = nullptr;
    engine::ParticleSystem* Diamonds_L = nullptr;
    engine::ParticleSystem* Diamonds_XL = nullptr;

    void ShowSuccessVideoDiamonds(int diamonds);
    /// Plays the burst that suits the amount, with its sound; nothing for none.
    void ShowDiamondEffect(int diamonds);
    /// The close button and the back key: true when the dialog was open.
    bool HandleBackButton();

    /// The burst for an amount: 0 extra small to 4 extra large, -1 for none.
    static int BurstSizeFor(int diamonds);

    void Start() override;
};

/// The name the menus know it by.
using DiamondsReceivedDialog = ShopIAPDialog;

}  // namespace Mox
