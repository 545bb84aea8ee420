#pragma once
/// One card of the achievements list: the achievement's picture in a border, its name and what
/// it asks of the player. Coloured with a gold border once unlocked, grey before.

#include <functional>

#include "core/achievements.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class AchievementCardScript : public engine::Component {
  public:
    /// Draws the border under the last card.
    std::function<void(engine::SceneObject& card)> BorderTemplate;
    engine::TextLabel* CardTitle = nullptr;
    engine::TextLabel* AchievementDescription = nullptr;
    engine::SpriteRenderer* CardIcon = nullptr;
    engine::SpriteRenderer* IconBorder = nullptr;
    float Height = 110;
    int Index = -1;
    Common::AchievementDefinition Definition;

    void SetupAchievement(int index);
    void RefreshAchievement();
    void HideIfOffScreen();
    void Show();
    void Hide();
    void SetAsLastItem(bool lastItem);

    bool IsUnlocked() const;

  private:
    bool hasBorder = false;
};

}  // namespace Mox
