#pragma once
// What each wave of a level did: how far along the tunnel its enemies came, how many got
// through and what they cost the castle. The bot fills it in as it watches; on a lost level it
// names the wave that broke the castle and the kinds that did it, so that tuning starts there.

#include <map>
#include <string>
#include <vector>

namespace playtest::bot {

class WaveLog {
  public:
    /// One enemy of the wave came into sight.
    void Seen(int wave, const std::string& kind);
    /// An enemy of the wave stood this far along the tunnel towards the castle, 0 to 1.
    void Reached(int wave, double along);
    /// An enemy of the wave got into the castle; it cost the given number of towers, and with
    /// lastTower the castle fell to it.
    void Escaped(int wave, const std::string& kind, int towersLost, bool lastTower);

    /// The wave that took the castle's last tower; failing that, the one that cost most towers,
    /// then the one that came furthest; 0 before any wave.
    int Deciding() const;
    /// One line: the deciding wave with its kinds (how many of each got through), then how far
    /// each of the level's waves came and the towers it took.
    std::string Report(int waves) const;

  private:
    struct Wave {
        double furthest = 0;
        int towersLost = 0;
        bool tookLastTower = false;
        std::map<std::string, int> seen, through;
    };
    Wave& At(int wave);
    std::vector<Wave> waves;  // index 0 is wave 1
};

}  // namespace playtest::bot
