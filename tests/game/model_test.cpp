#include <gtest/gtest.h>

#include "game/model.h"

using game::Gauge;

namespace {

struct ProgressCase {
    int maxValue;
    int set;
    int expected;
};

const ProgressCase ProgressCases[] = {
    {10, 5, 5},
    {10, 0, 0},
    {10, 10, 10},
    {10, 11, 10},   // above MaxValue is stored as MaxValue
    {10, -1, 0},    // below 0 is stored as 0
    {1, 2, 1},
    {0, 1, 0},
};

} // namespace

TEST(Gauge, KeepsProgressWithinZeroAndMaxValue)
{
    for (const ProgressCase& c : ProgressCases) {
        Gauge gauge(c.maxValue);
        gauge.setProgress(c.set);
        EXPECT_EQ(gauge.progress(), c.expected) << "max " << c.maxValue << " set " << c.set;
        EXPECT_EQ(gauge.maxValue(), c.maxValue);
    }
}

TEST(Gauge, LoweringMaxValueBelowProgressLowersProgress)
{
    Gauge gauge;
    EXPECT_EQ(gauge.maxValue(), 10);
    gauge.setProgress(7);
    gauge.setMaxValue(3);
    EXPECT_EQ(gauge.progress(), 3);
    gauge.setMaxValue(20); // raising it again does not give the old progress back
    EXPECT_EQ(gauge.progress(), 3);
    gauge.setProgress(gauge.progress() + 1);
    EXPECT_EQ(gauge.progress(), 4);
}

TEST(Gauge, MaxValueNeverGoesBelowZero)
{
    Gauge gauge;
    gauge.setProgress(4);
    gauge.setMaxValue(-5);
    EXPECT_EQ(gauge.maxValue(), 0);
    EXPECT_EQ(gauge.progress(), 0);
}

TEST(Model, StartsInThePuzzleStartState)
{
    const game::Model m;
    EXPECT_TRUE(m.image[0]);
    for (int k = 1; k <= 11; ++k)
        EXPECT_FALSE(m.image[k]) << k;
    EXPECT_FALSE(m.image15);
    EXPECT_TRUE(m.label8);
    EXPECT_FALSE(m.label4 || m.label5 || m.label6 || m.label7);
    EXPECT_EQ(m.image12Top, 301);
    EXPECT_FALSE(m.image14);
    EXPECT_EQ(m.image11Width, 35);
    for (bool visible : m.keys)
        EXPECT_TRUE(visible);
    EXPECT_EQ(m.label3, "0");
    EXPECT_EQ(m.gauge1.maxValue(), 10);
    EXPECT_EQ(m.gauge2.maxValue(), 10);
}
