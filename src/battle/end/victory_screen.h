#pragma once
/// The window over a won level. It rates the win in stars and reveals them one after another on
/// the shield, then the map when it was dug up this time and the relic when it was made whole,
/// each landing with a clang and a burst; then the diamonds badge. The result itself was saved
/// when the level was won: the window only shows it.

#include <array>
#include <vector>

#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class PopupDialog;
class GameOverTip;
class GameOverDiamonds;

class VictoryScreen : public engine::Component {
  public:
    // Set by the scene's builder.
    PopupDialog* PopupScript = nullptr;
    Mox::GameOverTip* GameOverTip = nullptr;
    Mox::GameOverDiamonds* GameOverDiamonds = nullptr;
    engine::SceneObject* ShieldParent = nullptr;
    engine::SpriteRenderer* Star1 = nullptr;
    engine::SpriteRenderer* Star2 = nullptr;
    engine::SpriteRenderer* Star3 = nullptr;
    engine::SpriteRenderer* Map = nullptr;
    engine::SpriteRenderer* Relic = nullptr;
    engine::SceneObject* MapBackground = nullptr;
    engine::SceneObject* RelicBackground = nullptr;
    engine::SceneObject* ReplayButton = nullptr;
    /// The way home; it stands alone in the middle when there is no replay.
    engine::SceneObject* MenuButton = nullptr;
    std::array<engine::ParticleSystem*, 3> StarEffects{};
    std::array<engine::ParticleSystem*, 3> StarConstantEffects{};
    engine::ParticleSystem* MapRelicEffect = nullptr;
    /// The window's own picture, the height of the row that holds the map and the relic, and
    /// what stands above and below that row. A win with neither slot leaves the row out: the
    /// window closes round the stars and the tip.
    engine::SpriteRenderer* WindowLook = nullptr;
    float SlotRowHeight = 0;
    std::vector<engine::SceneObject*> AboveSlotRow, BelowSlotRow;

    /// Opens the window on the level just won. starsBefore is the level's best before this win,
    /// as the saved progress held it when the level started.
    void Show(bool animate, int starsBefore);
    void Hide(bool animate);
    bool IsActive() const;
    /// The stars the window shows.
    int Stars() const { return stars; }

    void Start() override;
    void Update() override;

  private:
    enum Item { FirstStar, SecondStar, ThirdStar, MapItem, RelicItem, ItemCount };
    engine::SpriteRenderer* Sprite(int item) const;
    void CentreWhatShows();
    void FitWindow(bool withSlotRow);
    bool GrowShield(float dt);
    bool RevealNext(float dt);
    void Land(int item);

    int stars = 0;
    float shieldCounter = 0;
    float waitCounter = 0;
    /// One reveal counter per item, 1 down to 0; 0 is nothing (more) to reveal.
    std::array<float, ItemCount> counters{};
    bool animateEnd = false;
    /// The window's height and the heights of what moves, as the builder laid them out.
    float fullHeight = 0;
    std::vector<float> aboveAt, belowAt;
};

}  // namespace Mox
