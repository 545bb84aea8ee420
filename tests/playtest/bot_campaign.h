#pragma once
// The campaign played from an empty save by the bot, level after level, with a line per level.

#include <string>

#include "playtest/harness.h"

namespace Mox::Common {
class PlayerSave;
}

namespace playtest {

struct CampaignOptions {
    int first = 1, last = 72;
    bool relics = false;    // maps found and every upgrade owned; every relic piece dug
    bool careless = false;  // straight down with the starting gold, and no second try
    int tries = 6;
    std::string margins;   // where to write a line of measurements per level; empty for nowhere
    std::string plans;     // the plans that won before, tried first; empty for none
    std::string keep;      // where to write the plans that won in this run; empty for nowhere
    int atLeast = -1;      // when set, the run succeeds with at least this many levels won
    int everyPiece = -1;   // when set, the relic run also needs this many won with every relic piece
    int relicsWon = -1;    // when set, a run from an empty save also needs this many relics won going back
    bool credits = false;  // when set, the run also needs the closing credits to have rolled
    // For tuning the later levels only: from an empty save, a lost level opens the next one all
    // the same (with no stars from it), so that the levels past a wall can be measured. Such a
    // run proves nothing about the campaign and its wins are reported apart.
    bool pastLosses = false;
    // For reading how hard each level is: before the run plays a level, it is played this many
    // times more from the same save, each with a plan and dice of its own, and the results are
    // thrown away. The run goes on as it would without them.
    int spread = 0;
    // For weighing what would turn a level, from a kept save (--data): before the run the save is
    // given these, a comma between two (see Gifts in bot_campaign.cpp), and each level is played
    // only with the plans of trialFirst to trialLast, without going back. Such a run proves
    // nothing about the campaign.
    std::string gifts;
    int trialFirst = -1, trialLast = -1;
    bool giftPieces = false, giftWays = false;  // read from the gifts: see there
    bool giftOrbs = false, giftFire = false, giftHeavy = false;
    int giftFamily = -1, giftCastle = -1;
    bool Trial() const { return !gifts.empty() || trialFirst >= 0; }
};

/// A player who has been through the upgrade screen's lesson, has dug every kind of treasure and
/// met every enemy, so that no first-time notice stops a level.
void SeeEverything(Mox::Common::PlayerSave& save);

/// Every node of the four element trees owned; every node the relic tree defines owned.
void OwnEveryTreeNode(Mox::Common::PlayerSave& save);
void OwnEveryRelicNode(Mox::Common::PlayerSave& save);

/// The save of a player who has found every map, owns every upgrade and may open any level.
void GiveRelicRunStart(Harness& game);

/// Returns the number of levels lost, or with `atLeast`, `everyPiece`, `relicsWon` or `credits`
/// set, 0 when enough were won (and the credits seen) and 1 if not.
int RunCampaign(const Options& options, const CampaignOptions& campaign);

/// Survival with every upgrade owned, once on each of the given number of shafts (one seed each);
/// returns the number of runs that did not get past wave 10.
int RunSurvival(const Options& options, int shafts);

}  // namespace playtest
