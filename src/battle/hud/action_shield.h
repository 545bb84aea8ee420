#pragma once
/// The banner that sweeps across the battle to announce a wave or a relic's effect: a red plate
/// with the text slides in from the left, drifts a little in the middle while the striped bars
/// cross it from the right, then leaves to the right. The battle has two, one for waves and one
/// for relic messages; each is linked to the other, so that a text queued on one waits until the
/// other starts leaving.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/hud/banner_sweep.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class ActionShield : public engine::Component {
  public:
    using ActionState = BannerState;

    /// One slide of the text plate along x; the bars take the mirror image.
    using Phase = BannerLeg;
    static constexpr Phase StartPhase{-640, -15, 1.75f};
    static constexpr Phase MiddlePhase{-15, 15, 0.9f};
    static constexpr Phase EndPhase{15, 640, 1.75f};

    engine::SceneObject* BarsTransform = nullptr;
    engine::SceneObject* WaveTranform = nullptr;
    engine::TextLabel* WaveText = nullptr;
    engine::TextLabel* WaveTextOutline = nullptr;
    ActionShield* LinkedActionShield = nullptr;
    /// Plays a game sound by name; the whoosh of an entry.
    std::function<void(std::string_view)> PlaySound;
    /// True while a window stands over the battle: the banner waits where it is until it has
    /// gone, rather than slide by unseen behind it.
    std::function<bool()> Held;

    bool ReadyToPlay = false;
    bool Playing = false;
    ActionState CurrentState = ActionState::None;
    glm::vec3 startPosition{-640, 0, -0.001f};
    glm::vec3 endPosition{0, 0, 0};
    float counter = 0;
    float speed = 0;
    float z = -0.001f;

    /// What a term's placeholders ("[X]") become.
    using TermValues = std::vector<std::pair<std::string, std::string>>;

    /// Queues a text (or a term, with textIsLocaliseKey, and the values of its placeholders);
    /// nothing moves until Play.
    void SetupReadyForPlay(std::string_view text, bool textIsLocaliseKey, TermValues values = {});
    /// Starts the queued text from the left; does nothing without one.
    void Play(bool playStartSound);
    /// The text or term waiting for Play.
    const std::string& QueuedText() const { return nextText; }
    const TermValues& QueuedValues() const { return nextValues; }

    void Start() override;
    void Update() override;

  private:
    void Place();
    void SetShown(bool shown);

    std::string nextText;
    bool nextTextIsLocaliseKey = false;
    TermValues nextValues;
    glm::vec3 nextStartPosition{0, 0, 0};
    glm::vec3 nextEndPosition{0, 0, 0};
    float nextSpeed = 0;
};

}  // namespace Mox
