#include <gtest/gtest.h>

#include "model/altitude.h"
#include "model/logpalette.h"

// Altitudes of the standard atmosphere worked out once with another tool (Python, double
// precision) from (1 - (p / 1013.25)^0.19) / 0.000022558.
TEST(PressureToAltitude, MatchesIndependentlyComputedValues) {
    struct Case {
        double hpa, metres;
    };
    const Case cases[] = {
        {1013.25, 0.0},          {1000.0, 110.7298},  {900.0, 987.1352},
        {500.0, 5567.1559},      {1100.0, -697.3316}, {1001.0, 102.3315},
    };
    for (const Case& c : cases) EXPECT_NEAR(PressureToAltitude(c.hpa), c.metres, 5e-5) << c.hpa << " hPa";
    EXPECT_EQ(PressureToAltitude(1013.25), 0.0);
}

TEST(LogPalette, ThirtyColoursInTheirOrderThenAgain) {
    const TColor table[30] = {
        0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x0080FF, 0xFF80FF, 0x80FFFF, 0xFFFF80, 0x8000FF,
        0x00FF80, 0x80FF00, 0xFF8000, 0xA0FFFF, 0xFFA0FF, 0x0FFFA0, 0xA0A0FF, 0xFFA0A0, 0xA0FFA0, 0xC0FFFF,
        0xFFC0FF, 0xFFFFC0, 0xC0C0FF, 0xFFC0C0, 0xC0FFC0, 0x20FFFF, 0x0020FF, 0xFFFF20, 0x2020FF, 0xFF2020,
    };
    for (int p = 0; p < 30; ++p) EXPECT_EQ(LogPalette(p), table[p]) << "position " << p;
    EXPECT_EQ(LogPalette(30), 0x00FF00u);  // the 31st log gets the first colour again
    EXPECT_EQ(LogPalette(59), 0xFF2020u);
}
