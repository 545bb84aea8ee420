#pragma once
/// What the player has to defend with: the castle in use (castle 0 is always there, castles 1 to 3
/// when available) and the jeweller.

#include "engine/event.h"

namespace Mox::Common::Utils {

extern bool InGame;
extern bool HasCastle1;
extern bool HasCastle2;
extern bool HasCastle3;

int GetSelectedCastle();
/// Ignored during a level; an unavailable or unknown castle selects castle 0. Does not save.
void SetSelectedCastle(int selected);

extern engine::Event<> SelectedCastleChanged;

/// Back to the default castle without telling anyone; for the start of a run.
void ResetSelectedCastle();

/// Mined diamonds count double in the battle, and the jeweller shows in the scenery and on the
/// castle screen. It never changes while the game runs, so its event is never raised.
extern bool HasJeweller;
extern engine::Event<> HasJewellerChanged;

}  // namespace Mox::Common::Utils
