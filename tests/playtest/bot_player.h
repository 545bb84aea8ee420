#pragma once
// The campaign bot at the controls of one level. It reads the shaft, the tunnel and the waves to
// make up its mind, and then acts only by taps through the harness, as a player would.

#include <cstdint>
#include <string>

namespace playtest {

class Harness;

namespace bot {

/// How the bot means to play one try of a level.
struct Approach {
    int variant = 0;        // each retry leans on other elements and another tunnel
    bool careless = false;  // straight down, building only with the gold it starts with
    bool relics = false;    // dig every relic piece
    bool map = false;       // dig the level's map
    // The relic is won only with every piece dug, so a tunnel that leaves one in the ground is of
    // no use to the hunt: each piece comes before all other treasure (always so with every upgrade).
    bool everyPiece = false;
    bool everyUpgrade = false;  // the save owns every upgrade (the relic run, survival)
    std::uint64_t seed = 1;     // of the level's chances
    int castle = -1;            // the castle picked in the menu before the level; -1 keeps the one in use
    // With every upgrade owned, damage traps still go down before the thickest crowds, as they do
    // from an empty save (on their own, the plans of that run spend crystal on supports).
    bool crowdTraps = false;
    // Lightning towers come first and take the charging form, whose charged shot goes to the
    // healthiest enemy in reach: a boss walking behind the crowd, which every other tower passes
    // over for whoever is furthest along. Gold is kept for the advanced forms, and no earth tower
    // is built while another can be: its hit is the weakest for its price.
    bool leanOnCharging = false;
    // Every tower that climbs into an advanced form takes the one that hits hardest per shot
    // (long bolt, charging, concussion), or fire's rapid tower: what lasts in survival's long
    // waves of armour and toughs.
    bool heavyHitters = false;
    // Crystal stays for damage traps on the crowds while strong enemies are still to come, as it
    // does from an empty save, and with no limit on the traps kept: with every upgrade a blast
    // takes 400 off everything within its reach, more than a support adds to its towers before a
    // file of heavy walkers has gone by.
    bool trapsForTheStrong = false;
    // The relic pieces stay in the ground even where the run seeks them: a tunnel bent towards
    // them leaves the gold beside them and the room for towers, and a piece dug makes every enemy
    // after it stronger or faster.
    bool leaveRelics = false;
    // A crowd trap waits for a crowd worth more blasts (see BlastsInACrowd), so that the crystal
    // kept for the strong goes off under the thickest packs of them.
    bool biggerCrowds = false;
    // Heavy walkers (four castle towers or more each, and not immune to goo) are held on sticky
    // ground as the final boss is: a trap on the tile the first of them walks into next, with the
    // crystal of several such traps kept from the start while any is still to come. Where a file of
    // them outlasts the towers in one pass, the goo brings them past every tower at a third of
    // their pace.
    bool holdTheHeavy = false;
    // Where a mined power orb gives every tower standing its experience (a relic upgrade), the
    // tunnel takes in every orb it can reach without a relic piece, and the bot digs an orb's cell
    // only between waves and once it has nothing left to buy: the more towers stand, the more the
    // orb is worth. Nor does it let a wave out while there is still something to buy.
    bool orbsForExperience = false;
    // Fire towers only, where fire can be built, each taking the rapid form: of all the forms it
    // hits a lone heavy walker hardest for its price.
    bool fireFirst = false;
    // The crystal kept back for traps is counted at their full price even while the level's first
    // trap would be free (a relic upgrade): a price of nothing keeps nothing back.
    bool regularTrapPrice = false;
    // The relic run's bonus levels, whose files come quickened and toughened by the pieces dug:
    // a new tower must answer to the armour of the wave ahead (or, with none to come, of the wave
    // on the field), as from an empty save, since a plate that stops a basic hit also stops most
    // of what the tower climbs to.
    bool answerArmour = false;
    // And every tower that climbs into an advanced form takes the first one (frost bolt, rapid,
    // branching, splash), which slows, fires fast or hits several at once: what the crowded
    // files of those levels ask for.
    bool firstForms = false;
};

struct Outcome {
    bool won = false;
    int stars = 0;
    int towersLeft = 0;
    int towersMax = 0;
    double gameSeconds = 0;
    /// How far along the tunnel towards the castle the furthest enemy came, 0 to 1.
    double furthest = 0;
    int built = 0;
    int killed = 0;       // enemies the castle's defenders felled
    double bossLeft = 0;  // of the final boss's health, the share it still had when last seen
    int wave = 0;         // the last wave opened
    int waveCount = 0;    // of the level's waves
    int relicsDug = 0;    // of the level's relic pieces, those dug by the end
    int relicCount = 0;
    bool stuck = false;   // the bot found nothing to do and the level did not end
    bool closed = false;  // the level's button in the menu could not be tapped
    std::string waves;    // which wave did the harm and how far each came
    std::string through;  // each enemy that got in: its wave, kind and the share of health it kept
};

Outcome PlayLevel(Harness& game, int level, const Approach& approach);

}  // namespace bot
}  // namespace playtest
