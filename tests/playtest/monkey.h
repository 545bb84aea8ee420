#pragma once
// The monkey: random and hostile input aimed at what can be tapped, from saves at several stages
// of the campaign, with the game's rules checked after every frame and the way home to the menu
// tried now and then. Some seeds let the campaign bot play the levels the monkey opens, with the
// monkey's hand still on the controls, so that the wins and what follows them are reached too. A
// fault prints the seed, the frame and the last inputs, so that the same command replays it.

namespace playtest {

class Harness;

struct MonkeyOptions {
    long frames = 3000;
    /// How far into the campaign the save starts: 0 a first start, 5 every level won. -1: by seed.
    int stage = -1;
    /// Whether the campaign bot plays the levels the monkey opens, under the monkey's hostile
    /// input: 1 yes, 0 no, -1 by seed.
    int helped = -1;
};

/// Prints "N frames, N faults" last; returns the number of faults.
int RunMonkey(Harness& game, const MonkeyOptions& options);

/// Goes between the menu and a level the given number of times and compares the scene objects,
/// live components, event subscriptions and resident memory before and after. Returns 0 when
/// nothing grew.
int RunRoundTrips(Harness& game, int trips);

}  // namespace playtest
