/*
 * Keeps the castle choice valid by checking availability both when it is set and when it is read,
 * since the public flags may change in between.
 */
#include "core/utils_castle.h"

#include "core/player_data.h"
#include "core/utils_state.h"

namespace Mox::Common::Utils {

bool InGame = false;
bool HasCastle1 = true;
bool HasCastle2 = true;
bool HasCastle3 = true;
engine::Event<> SelectedCastleChanged;
bool HasJeweller = true;
engine::Event<> HasJewellerChanged;

namespace {

int SelectedCastle = 0;

// False for castle 0 too; both callers fall back to 0 anyway.
bool Available(int castle) {
    return (castle == 1 && HasCastle1) || (castle == 2 && HasCastle2) || (castle == 3 && HasCastle3);
}

}  // namespace

void ResetSelectedCastle() {
    SelectedCastle = 0;
}

int GetSelectedCastle() {
    return Available(SelectedCastle) ? SelectedCastle : 0;
}

void SetSelectedCastle(int selected) {
    if (InGame) return;
    const int castle = Available(selected) ? selected : 0;
    if (castle == SelectedCastle) return;
    SelectedCastle = castle;
    // Stored before the event, so listeners find the record already updated.
    if (playerData != nullptr) playerData->PrefferedCastle = castle;
    SelectedCastleChanged.emit();
}

}  // namespace Mox::Common::Utils
