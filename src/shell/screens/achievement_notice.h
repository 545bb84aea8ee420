#pragma once
/// The notice that slides down from the top of the screen when an achievement unlocks while the
/// player is not signed in to the game service: it holds for three seconds, then fades. Unlocks
/// that come while one shows wait their turn. Runs on real time, so it works in a paused level.

#include <deque>

#include <glm/vec4.hpp>

#include "core/achievements.h"
#include "engine/component.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class AchievementScript : public engine::Component {
  public:
    engine::TextLabel* Heading = nullptr;
    engine::TextLabel* NameText = nullptr;
    engine::SpriteRenderer* Icon = nullptr;
    engine::SpriteRenderer* Background = nullptr;

    static constexpr float SlideTime = 0.75f;
    static constexpr float HoldTime = 3;
    static constexpr float FadeTime = 2;

    void HandleAchievementUnlocked(const Common::AchievementUnlockedEventArgs& e);
    void ShowNextAchievement();
    void UpdateTransparencies();

    bool IsShowing() const { return showing; }
    std::size_t Waiting() const { return queue.size(); }

    void Start() override;
    void Update() override;

  private:
    std::deque<Common::AchievementUnlockedEventArgs> queue;
    glm::vec4 headingColour{1, 1, 1, 1};
    float slideCounter = 0, holdCounter = 0, fadeCounter = 0;
    float alpha = 1;
    bool showing = false;
    double lastRealtime = 0;
};

}  // namespace Mox
