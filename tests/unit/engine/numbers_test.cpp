/*
 * Checks rounding to int and number text that does not depend on the locale.
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, RoundsHalvesToEven) {
    struct Case {
        double in;
        int out;
    };
    for (auto [in, out] :
         {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {1e12, INT_MAX}}) {
        // 0.5 and 2.5 go down while 1.5 goes up, each to the even neighbour; 1e12 does not fit an
        // int and stops at INT_MAX.
        EXPECT_EQ(engine::RoundToInt(in), out) << in;
    }
}

TEST(Numbers, TextRoundTripsWithoutLocale) {
    EXPECT_EQ(engine::FormatShortest(0.1f), "0.1");
    EXPECT_EQ(engine::FormatShortest(1.7f), "1.7");
    EXPECT_EQ(engine::ParseFloat("1.7"), 1.7f);
    EXPECT_FALSE(engine::ParseFloat("1,7").has_value());
    EXPECT_FALSE(engine::ParseInt("12a").has_value());
    EXPECT_EQ(engine::ParseInt("-42"), -42);
}

}  // namespace
