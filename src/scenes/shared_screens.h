#pragma once
/// The template objects of the screens that every scene shares: each function builds one under
/// the given parent and returns its script, with every reference the script needs already set.

namespace engine {
class SceneObject;
class Scene;
}  // namespace engine

namespace Mox {
class AchievementCardScript;
class AchievementScript;
class AchievementsScreen;
class AdDefault;
class HelpCardScript;
class HelpMenu;
class LeaderboardsWindow;
class LoadingScreen;
class ShopIAPDialog;
}  // namespace Mox

namespace scenes {

/// The whole persistent set, as a root of the scene; returns its root.
engine::SceneObject& BuildPersistentSet(engine::Scene& scene);

Mox::LoadingScreen& BuildLoadingScreen(engine::SceneObject& parent);
Mox::HelpMenu& BuildHelpMenu(engine::SceneObject& parent);
Mox::HelpCardScript& BuildHelpCard(engine::SceneObject& parent);
Mox::AchievementsScreen& BuildAchievementsScreen(engine::SceneObject& parent);
Mox::AchievementCardScript& BuildAchievementCard(engine::SceneObject& parent);
Mox::LeaderboardsWindow& BuildLeaderboardsWindow(engine::SceneObject& parent);
Mox::ShopIAPDialog& BuildDiamondsDialog(engine::SceneObject& parent);
Mox::AdDefault& BuildHouseBanner(engine::SceneObject& parent);
/// The unlock notice; each content scene places one at the top of its screen.
Mox::AchievementScript& BuildAchievementNotice(engine::SceneObject& parent);

}  // namespace scenes
