#pragma once
/// The back key as the shared screens hear it, in either scene: an open encyclopedia, achievements
/// list, leaderboards window or diamonds dialog closes before the scene's own screens get the key.

namespace Mox {

/// True when one of the shared screens was open and used the key.
bool SharedScreensTakeBackKey();

}  // namespace Mox
