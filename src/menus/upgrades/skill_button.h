#pragma once
/// One node of an upgrade tree on the upgrade screen. It knows whether its node is owned, open
/// to buying (a node it builds on is owned) and affordable, reading the saved progress afresh
/// each time, and draws itself to match: a gold ring when owned, a red one when marked to be
/// undone, a grey disc while it cannot be bought.

#include <glm/vec4.hpp>
#include <optional>

#include "core/skill_definition.h"
#include "engine/component.h"

namespace engine {
class Button;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class SkillButton : public engine::Component {
  public:
    static constexpr glm::vec4 colorNormal{0.71f, 0.67f, 0.63f, 1};
    static constexpr glm::vec4 colorPurchased{0.95f, 0.8f, 0.45f, 1};
    static constexpr glm::vec4 colorDelete{0.81f, 0.04f, 0.11f, 1};

    std::optional<Common::SkillDefinition> SkillDefinition;
    engine::SpriteRenderer* Border = nullptr;
    engine::SpriteRenderer* Background = nullptr;
    engine::TextLabel* CostLabel = nullptr;
    /// A second label drawn as the cost's outline, where the look has one.
    engine::TextLabel* CostLabelOutline = nullptr;
    engine::SceneObject* SelectionHighlight = nullptr;
    engine::SpriteRenderer* IconSprite = nullptr;
    engine::SpriteRenderer* StarSprite = nullptr;
    engine::SpriteRenderer* RelicSprite = nullptr;
    /// The node's element tree in the saved progress; -1 for relic nodes and before set-up.
    int towerUpgradeIndex = -1;
    /// The node belongs to the relic tree.
    bool isSkull = false;

    bool Selected() const { return selected; }
    void SetSelected(bool value);
    bool FlaggedForDelete() const { return flaggedForDelete; }
    void SetFlaggedForDelete(bool value);

    bool Purchased() const;
    bool Affordable() const;
    bool Locked() const;
    bool AvailableToPurchase() const;
    int SkillIndex() const { return SkillDefinition ? SkillDefinition->SkillIndex : -1; }

    void SetupButton(const Common::SkillDefinition& definition);
    void RefreshButton();

  private:
    /// Whether node index of this node's tree is owned.
    bool Owns(int index) const;

    bool selected = false;
    bool flaggedForDelete = false;
};

}  // namespace Mox
