// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/model.h"

using game::Gauge;

namespace {

// Checks the plain state the rules work on, without a host or a game: a gauge keeps its progress
// between zero and its maximum whichever of the two is set, and a new model equals the start of a
// puzzle. The progress cases run from a table, each on a gauge of its own.
struct ProgressCase {
    int maxValue;
    int set;
    int expected;
};

const ProgressCase ProgressCases[] = {
    {10, 5, 5},  {10, 0, 0}, {10, 10, 10}, {10, 11, 10}, // above MaxValue is stored as MaxValue
    {10, -1, 0},                                         // below 0 is stored as 0
    {1, 2, 1},   {0, 1, 0},
};

} // namespace

TEST(Gauge, KeepsProgressWithinZeroAndMaxValue)
{
    for (const ProgressCase& c : ProgressCases) {
        Gauge gauge(c.maxValue);
        gauge.setProgress(c.set);
        EXPECT_EQ(gauge.progress(), c.expected) << "max " << c.maxValue << " set " << c.set;
        // Clamping touches the progress alone; the maximum stays as given.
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
    // Counting goes on from the lowered 3, not from the earlier 7.
    gauge.setProgress(gauge.progress() + 1);
    EXPECT_EQ(gauge.progress(), 4);
}

TEST(Gauge, MaxValueNeverGoesBelowZero)
{
    Gauge gauge;
    gauge.setProgress(4);
    // The maximum is stored as 0, which pulls the progress of 4 down with it.
    gauge.setMaxValue(-5);
    EXPECT_EQ(gauge.maxValue(), 0);
    EXPECT_EQ(gauge.progress(), 0);
}

TEST(Model, StartsInThePuzzleStartState)
{
    const game::Model m;
    // Part 0 is shown from the start; misses add parts from 1 on.
    EXPECT_TRUE(m.parts[0]);
    for (int k = 1; k <= 11; ++k)
        EXPECT_FALSE(m.parts[k]) << k;
    EXPECT_FALSE(m.extraPart);
    EXPECT_TRUE(m.lastStepGuard);
    for (bool patch : m.patches)
        EXPECT_FALSE(patch);
    EXPECT_EQ(m.sunTop, 301);
    EXPECT_FALSE(m.sunFace);
    EXPECT_EQ(m.lastPartWidth, 35);
    for (bool visible : m.keys)
        EXPECT_TRUE(visible);
    EXPECT_EQ(m.finished, 0);
    EXPECT_EQ(m.wonGauge.maxValue(), 10);
    EXPECT_EQ(m.finishedGauge.maxValue(), 10);
}
