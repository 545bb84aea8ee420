#pragma once
/// A developer's aid for the store pages: in test builds the keys q, w and e write pictures of
/// the running screen in five shapes of phone, with the edge-pinned bars moved inwards to suit
/// each shape. "w" also hides the parts listed for hiding, "e" takes every language in turn.
/// In the shipped game it switches itself off as it is created.
///
/// The builder lists the anchors and the parts to hide; the program hands over its display and
/// the folder the pictures go to.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class Renderer;
class SceneObject;
class ScreenAnchor;
}  // namespace engine

class LanguageToggleScript;

namespace Mox {

class CaptureScreenScript : public engine::Component {
  public:
    std::vector<engine::ScreenAnchor*> anchors;
    std::vector<engine::SceneObject*> UIHideElements;
    std::vector<engine::SceneObject*> UIAlwaysHideElements;
    ::LanguageToggleScript* languageToggle = nullptr;

    /// One shape of picture: how far the bars move in, the size at the reference scale and the
    /// end of the file's name.
    struct Shot {
        glm::vec2 shift;
        int width, height;
        const char* suffix;
    };
    static const std::vector<Shot>& Shots();
    /// The reference screen the shot sizes are measured against.
    static constexpr int ReferenceWidth = 720;
    static constexpr int ReferenceHeight = 1067;

    /// What an anchor's offset gains for a shift: always inwards from its edge.
    static glm::vec2 AnchorShift(glm::vec2 anchorPoint, glm::vec2 shift);
    /// The file a shot goes to: the folder joined with the platform's separator.
    static std::string ShotPath(const std::string& folder, const std::string& prefix, const char* suffix);

    /// The display whose last frame is captured and the folder the pictures go to.
    static void SetScreen(engine::Renderer* display, std::string folder);

    /// Takes the shots; hideElements hides UIHideElements too, cycleLanguages takes ten passes.
    engine::Routine Capture(bool hideElements, bool cycleLanguages);
    bool Capturing() const { return capturing; }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void MoveAnchors(glm::vec2 shift);
    bool SaveToDisk(const Shot& shot, const std::string& prefix);

    std::vector<glm::vec2> offsets;
    std::vector<bool> hideElementWasOn;
    std::vector<bool> alwaysHideElementWasOn;
    bool capturing = false;
};

}  // namespace Mox
