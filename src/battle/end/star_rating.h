#pragma once
/// How many stars a won level earns: three with every castle tower standing, two with at least
/// half of them, one otherwise. A win is never worth less than one star.

namespace Mox {

constexpr int StarRating(int towersRemaining, int towersRemainingMax) {
    if (towersRemainingMax <= 0) return 1;
    if (towersRemaining >= towersRemainingMax) return 3;
    return 2 * towersRemaining >= towersRemainingMax ? 2 : 1;
}

}  // namespace Mox
