#pragma once
/// The lifetime counters of the saved records (attempts, towers built, enemies killed, seconds
/// played) only grow. A damaged save may hold any number in them, so they count up to the
/// largest int and stay there instead of wrapping round into the negatives.

#include <climits>
#include <initializer_list>

namespace Mox::Common {

inline void CountUp(int& counter, int by = 1) {
    if (by <= 0) return;
    counter = counter > INT_MAX - by ? INT_MAX : counter + by;
}

/// The sum of several counters, held at the largest int.
inline int SumOfCounts(std::initializer_list<int> counts) {
    long long sum = 0;
    for (int count : counts)
        sum += count;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace Mox::Common
