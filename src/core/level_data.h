#pragma once
/// One level's saved result: its best stars, whether it is open, its map and relic, and how its
/// runs ended.

namespace Mox::Common {

struct LevelData {
    int LevelNumber = 0;
    int Stars = 0;
    bool Unlocked = false;
    bool MapFound = false;
    bool Relic = false;
    bool Perfected = false;  // three stars and every relic piece in one run
    int Attempts = 0;
    int Attempts_Quit = 0;
    int Attempts_Fail = 0;
    int Attempts_Success = 0;
};

}  // namespace Mox::Common
