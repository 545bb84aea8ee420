/*
 * Keeps a record per wave and turns it into a one-line verdict. Seen, Reached and Escaped all
 * write through At, which makes records on demand, so they may come in any order. Report asks
 * Deciding for the wave to blame and then lists the rest.
 */
#include "playtest/bot_waves.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace playtest::bot {

// Skipped waves get blank records: At(3) on an empty log makes three. The reference holds only
// until the log next grows.
WaveLog::Wave& WaveLog::At(int wave) {
    // Numbers below 1 count as wave 1, which keeps the index from wrapping round.
    const auto index = static_cast<std::size_t>(std::max(wave, 1) - 1);
    if (waves.size() <= index) waves.resize(index + 1);
    return waves[index];
}

void WaveLog::Seen(int wave, const std::string& kind) {
    ++At(wave).seen[kind];
}

void WaveLog::Reached(int wave, double along) {
    Wave& w = At(wave);
    w.furthest = std::max(w.furthest, std::clamp(along, 0.0, 1.0));
}

void WaveLog::Escaped(int wave, const std::string& kind, int towersLost, bool lastTower) {
    Wave& w = At(wave);
    w.furthest = 1.0;
    ++w.through[kind];
    w.towersLost += std::max(towersLost, 0);
    w.tookLastTower = w.tookLastTower || lastTower;
}

// Here best is a wave number, 0 while none qualifies. Strict comparisons leave a tie with the
// earlier wave: with no towers lost, 0.4, 0.7, 0.7 gives 2.
int WaveLog::Deciding() const {
    int best = 0;
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const Wave& w = waves[i];
        if (w.tookLastTower) return static_cast<int>(i) + 1;
        if (best == 0) {
            // A wave merely seen, still at 0, does not qualify.
            if (w.towersLost > 0 || w.furthest > 0) best = static_cast<int>(i) + 1;
            continue;
        }
        const Wave& b = waves[static_cast<std::size_t>(best - 1)];
        if (w.towersLost > b.towersLost || (w.towersLost == b.towersLost && w.furthest > b.furthest))
            best = static_cast<int>(i) + 1;
    }
    return best;
}

std::string WaveLog::Report(int count) const {
    const int deciding = Deciding();
    if (deciding == 0) return "no wave came out";
    const Wave& d = waves[static_cast<std::size_t>(deciding - 1)];
    std::string text = d.tookLastTower ? "the last tower fell to wave " : "worst was wave ";
    text += std::to_string(deciding) + " of " + std::to_string(std::max(count, deciding)) + " (";
    bool first = true;
    for (const auto& [kind, number] : d.seen) {
        const auto through = d.through.find(kind);
        text += (first ? "" : ", ") + kind + " " +
                std::to_string(through == d.through.end() ? 0 : through->second) + "/" +
                std::to_string(number) + " through";
        first = false;
    }
    text += "); how far each wave came:";
    for (int i = 1; i <= std::max(count, static_cast<int>(waves.size())); ++i) {
        text += " " + std::to_string(i) + ":";
        // The size test goes first, as count may exceed the waves logged.
        if (i > static_cast<int>(waves.size()) || waves[static_cast<std::size_t>(i - 1)].seen.empty()) {
            text += "-";
            continue;
        }
        const Wave& w = waves[static_cast<std::size_t>(i - 1)];
        text += std::to_string(static_cast<int>(std::lround(w.furthest * 100))) + "%";
        if (w.towersLost > 0) text += "(-" + std::to_string(w.towersLost) + ")";
    }
    return text;
}

}  // namespace playtest::bot
