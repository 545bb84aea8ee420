// The campaign bot's account of a level's waves, as it reports a loss.

#include <gtest/gtest.h>

#include "playtest/bot_waves.h"

namespace playtest::bot {
namespace {

TEST(BotWaves, NamesTheWaveThatBrokeTheCastle) {
    WaveLog log;
    for (int i = 0; i < 4; ++i)
        log.Seen(1, "Weak");
    log.Reached(1, 0.4);
    log.Seen(2, "Fast");
    log.Seen(2, "Armored");
    log.Seen(2, "Armored");
    log.Escaped(2, "Armored", 0, false);  // the gate took it
    log.Escaped(2, "Armored", 7, false);
    log.Reached(2, 0.9);
    // A later wave that costs fewer towers but lands the last blow is the one named.
    log.Seen(3, "Ogre");
    log.Escaped(3, "Ogre", 3, true);
    EXPECT_EQ(log.Deciding(), 3);
    EXPECT_EQ(log.Report(5),
              "the last tower fell to wave 3 of 5 (Ogre 1/1 through); how far each wave came: 1:40% "
              "2:100%(-7) 3:100%(-3) 4:- 5:-");
}

TEST(BotWaves, WithoutAFallTheCostliestThenTheFurthestWave) {
    struct Case {
        const char* what;
        double along1, along2;
        int lost1, lost2;
        int deciding;
    };
    const Case cases[] = {
        {"the wave that cost most towers", 1.0, 1.0, 2, 1, 1},
        {"towers outweigh distance", 0.5, 1.0, 0, 1, 2},
        {"with no tower lost, the furthest", 0.7, 0.6, 0, 0, 1},
        {"a later wave that came further", 0.3, 0.6, 0, 0, 2},
    };
    for (const Case& c : cases) {
        WaveLog log;
        log.Seen(1, "Weak");
        log.Seen(2, "Normal");
        log.Reached(1, c.along1);
        log.Reached(2, c.along2);
        if (c.lost1 > 0) log.Escaped(1, "Weak", c.lost1, false);
        if (c.lost2 > 0) log.Escaped(2, "Normal", c.lost2, false);
        EXPECT_EQ(log.Deciding(), c.deciding) << c.what;
    }
    EXPECT_EQ(WaveLog().Report(3), "no wave came out");
}

}  // namespace
}  // namespace playtest::bot
