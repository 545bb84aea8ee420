#pragma once
/// The diamond balance: every change goes through here, is bounded, written to its key at once,
/// counted towards the spending achievements and announced.

#include "engine/event.h"

namespace Mox::Common::Utils {

/// A signed change; save writes everything afterwards, even when the change is 0.
void AddDiamonds(int diamonds, bool save);

/// Sender: the change asked for (negative for a spend), not the bounded one.
extern engine::Event<int> DiamondsUpdated;

}  // namespace Mox::Common::Utils
