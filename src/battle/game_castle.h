#pragma once
/// The castle's line to the rest of the battle: its sounds, its gold, its weapons and the bursts
/// at the tunnel's mouth go to the level's parts through the controller that owns this.

#include "battle/castle/castle_hooks.h"

namespace Mox {

class Game;

class GameCastleHooks : public CastleHooks {
  public:
    explicit GameCastleHooks(Game& game) : game(game) {}

    void PlayGameSound(std::string_view sound) override;
    void ShowGoldText(engine::SceneObject& parent, glm::vec3 local, int amount) override;
    void LaunchDamageMissile() override;
    void ShowFrost() override;
    void PlayEntryEffect(std::string_view effect) override;

  private:
    Game& game;
};

}  // namespace Mox
