#pragma once
/// The pace of the menu's offer of diamonds for watching a video: how many videos in a row a
/// visit of the menu allows and how long the player then waits, by how far the player has come
/// and how often offers were taken. The advertising service of this game never has a video
/// ready, so the offer never shows; the rules stand ready for a service that has.

namespace Mox::VideoOffer {

/// Sets the allowed run of videos and the wait after it from the player's progress and share of
/// offers watched.
void SetVideoOfferCategory(int highestCompletedLevel, double videoOfferWatchPercent);

/// Whether the offer should show now that a video is ready. A showing offer is counted in the
/// player's record; a check while it is already up takes it down.
bool DecideToShow(bool alreadyShowing);

/// Counts a finished video, starts the wait once the run is used up and sends the milestone
/// events. Returns the diamonds to give: 50 for an earned reward, else 0 and nothing changes.
int RecordFinishedVideo(bool rewardEarnt);

}  // namespace Mox::VideoOffer
