/*
 * Checks how the 317 host parameter indices map to names, parameter codes and value ranges, and
 * how values scale between a code's integer range and the host's 0 to 1. Index 0 is the program, 1
 * to 58 are program parameters, 59 to 186 are controllers 0 to 127 and 187 to 314 are aftertouch 0
 * to 127, followed by pitch bend and channel pressure. Each out-of-range index or code tested
 * yields an empty name, code -1, index -1 or maximum 0.
 */
#include <gtest/gtest.h>
#include "engine/parameters/HostParameterLayout.h"
#include "engine/parameters/ParameterCode.h"
#include "tests/support/HostParameterNames.h"

#include <climits>
#include <cmath>
#include <limits>

namespace
{
    // One table, built on first use and shared by every test here.
    const ProgramParameterTable& table()
    {
        static const ProgramParameterTable instance;
        return instance;
    }
}

TEST (HostParameterLayout, NamesOfAllHostIndices)
{
    const auto& t = table();
    EXPECT_EQ (HostParameterLayout::numParameters, 317);

    // Each name must match the stored list, so any change in a name or in the order is reported
    // with its index.
    for (int i = 0; i < 317; ++i)
    {
        const auto name = HostParameterLayout::getName (t, i);
        EXPECT_EQ (name, juce::String (HostParameterNames::names[i])) << "index " << i;
        EXPECT_FALSE (name.isEmpty()) << "index " << i;
    }

    // Names are compared exactly, including the trailing space at index 20 and the double space at
    // index 40.
    const std::pair<int, const char*> exact[]
    {
        { 0, "PROGRAM" }, { 1, "VOLUME" }, { 2, "OSC A FREQ" }, { 20, "FILTER RESONANCE " }, { 22, "FILTER REV" },
        { 40, "AFTCH  FILTER" }, { 56, "DETUNE" }, { 57, "P. B. RANGE" }, { 58, "UNISON ASSIGN" },
        { 59, "CC# 0" }, { 133, "CC# 74" }, { 186, "CC# 127" }, { 187, "AT# 0" }, { 314, "AT# 127" },
        { 315, "PITCHBEND" }, { 316, "CHANNELPRESS" },
        { -1, "" }, { 317, "" }, { INT_MIN, "" }, { INT_MAX, "" },
    };

    for (const auto& [index, expected] : exact)
        EXPECT_EQ (HostParameterLayout::getName (t, index), juce::String (expected)) << "index " << index;
}

TEST (HostParameterLayout, CodesOfHostIndices)
{
    const auto& t = table();
    // Index 133 is controller 74 and gives code 233, and index 186 gives 286; aftertouch likewise
    // ends at 414. Program-parameter codes are not a fixed offset from the index: 1 gives 89, 2
    // gives 0 and 57 gives 86.
    const std::pair<int, int> cases[]
    {
        { 0, ParameterCode::programNumber }, { 1, 89 }, { 2, 0 }, { 21, 19 }, { 56, 54 }, { 57, 86 }, { 58, 87 },
        { 59, ParameterCode::firstController }, { 133, 233 }, { 186, 286 },
        { 187, ParameterCode::firstAftertouch }, { 314, 414 },
        { 315, ParameterCode::pitchBend }, { 316, ParameterCode::channelPressure },
        { -1, -1 }, { 317, -1 }, { INT_MIN, -1 }, { INT_MAX, -1 },
    };

    for (const auto& [index, code] : cases)
        EXPECT_EQ (HostParameterLayout::getParameterCode (t, index), code) << "index " << index;
}

TEST (HostParameterLayout, EveryHostIndexIsFoundFromItsCode)
{
    const auto& t = table();

    // getHostIndexOfCode inverts getParameterCode for every index, which also means no two indices
    // share a code.
    for (int i = 0; i < 317; ++i)
        EXPECT_EQ (HostParameterLayout::getHostIndexOfCode (t, HostParameterLayout::getParameterCode (t, i)), i)
            << "index " << i;
}

TEST (HostParameterLayout, CodesWithoutHostIndex)
{
    const auto& t = table();

    // Program bytes without a host parameter, the unused gap, and codes beyond the layout.
    for (auto code : { 55, 62, 63, 84, 85, 88, 90, 93, 99, 101, 120, 158, 417, 999, 1000, 4999, -1, -159, INT_MIN, INT_MAX })
        EXPECT_EQ (HostParameterLayout::getHostIndexOfCode (t, code), -1) << "code " << code;
}

TEST (HostParameterLayout, ValueRanges)
{
    const auto& t = table();
    // Pairs of host index and maximum: index 0 allows programs 0 to 399, and index 315 allows a
    // 14-bit pitch bend from 0 to 16383.
    const std::pair<int, float> cases[]
    {
        { 0, 399.0f }, { 1, 127.0f }, { 2, 120.0f }, { 5, 1.0f }, { 21, 2.0f }, { 55, 6.0f }, { 57, 127.0f },
        { 59, 127.0f }, { 186, 127.0f }, { 187, 127.0f }, { 314, 127.0f }, { 315, 16383.0f }, { 316, 127.0f },
        { -1, 0.0f }, { 317, 0.0f }, { INT_MIN, 0.0f },
    };

    for (const auto& [index, maximum] : cases)
        EXPECT_EQ (HostParameterLayout::getMaximum (t, index), maximum) << "index " << index;

    // getCodeMaximum takes a code rather than an index, and gives 0 for a code with no range.
    for (auto code : { 63, 88, 101, 158, 417, -1, INT_MAX })
        EXPECT_EQ (HostParameterLayout::getCodeMaximum (t, code), 0.0f) << "code " << code;
}

TEST (HostParameterLayout, ZeroMaximumScalesToZeroBothWays)
{
    const auto& t = table();

    // Each listed code has maximum 0, and scaling with it gives 0 in both directions, whatever the
    // input.
    for (auto code : { 63, 64, 88, 94, 99, 101, 158, 417, -1 })
    {
        EXPECT_EQ (HostParameterLayout::toNormalised (t, code, 5), 0.0f) << "code " << code;
        EXPECT_EQ (HostParameterLayout::toNormalised (t, code, 0), 0.0f) << "code " << code;
        EXPECT_EQ (HostParameterLayout::fromNormalised (t, code, 1.0f), 0) << "code " << code;
    }
}

TEST (HostParameterLayout, ScalingRoundsHalvesToEven)
{
    const auto& t = table();
    struct Case { int code; float x; int expected; };

    // Each expected value is x times the code's maximum, with halves rounded to the even integer.
    // So 0.25 * 6 = 1.5 gives 2 and 0.75 * 6 = 4.5 gives 4, 0.5 * 1 gives 0, 199.5 gives 200 and
    // 8191.5 gives 8192.
    const Case cases[]
    {
        { 0, 0.5f, 60 }, { 0, 1.0f, 120 }, { 0, 0.0f, 0 },
        { 3, 0.5f, 0 }, { 3, 0.51f, 1 },                      // maximum 1
        { 53, 0.25f, 2 }, { 53, 0.75f, 4 },                   // maximum 6: 1.5 and 4.5
        { 100, 0.5f, 200 }, { 100, 1.0f, 399 },               // 199.5
        { 159, 0.5f, 64 },                                    // 63.5
        { 415, 0.5f, 8192 }, { 415, 1.0f, 16383 },            // 8191.5
    };

    for (const auto& c : cases)
        EXPECT_EQ (HostParameterLayout::fromNormalised (t, c.code, c.x), c.expected) << "code " << c.code << ", x " << c.x;
}

TEST (HostParameterLayout, HostValuesOutsideTheRangeAreClamped)
{
    const auto& t = table();
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto inf = std::numeric_limits<float>::infinity();

    // Code 0 has maximum 120, so 1.5 clamps to 120 and -0.5 clamps to 0.
    EXPECT_EQ (HostParameterLayout::fromNormalised (t, 0, -0.5f), 0);
    EXPECT_EQ (HostParameterLayout::fromNormalised (t, 0, 1.5f), 120);
    EXPECT_EQ (HostParameterLayout::fromNormalised (t, 415, 1.0e30f), 16383);
    // NaN and both infinities give 0, even positive infinity.
    EXPECT_EQ (HostParameterLayout::fromNormalised (t, 415, nan), 0);
    EXPECT_EQ (HostParameterLayout::fromNormalised (t, 415, inf), 0);
    EXPECT_EQ (HostParameterLayout::fromNormalised (t, 415, -inf), 0);

    // Integer values outside the range clamp the same way: 127 on code 0 (maximum 120) gives 1.0.
    EXPECT_EQ (HostParameterLayout::toNormalised (t, 0, 127), 1.0f);
    EXPECT_EQ (HostParameterLayout::toNormalised (t, 0, -3), 0.0f);
    EXPECT_EQ (HostParameterLayout::toNormalised (t, 159, INT_MAX), 1.0f);
    EXPECT_EQ (HostParameterLayout::toNormalised (t, 159, INT_MIN), 0.0f);
}

TEST (HostParameterLayout, EveryValueSurvivesTheRoundTrip)
{
    const auto& t = table();
    std::vector<int> codes;

    for (int i = 0; i < 317; ++i)
        codes.push_back (HostParameterLayout::getParameterCode (t, i));

    for (auto code : codes)
    {
        // Every value from 0 to the code's maximum must come back unchanged through toNormalised
        // then fromNormalised, so no value is lost anywhere in a range.
        const auto maximum = (int) HostParameterLayout::getCodeMaximum (t, code);

        for (int v = 0; v <= maximum; ++v)
        {
            const auto x = HostParameterLayout::toNormalised (t, code, v);
            ASSERT_EQ (HostParameterLayout::fromNormalised (t, code, x), v) << "code " << code << ", value " << v;
        }
    }
}

TEST (HostParameterLayout, ProgramNumberTexts)
{
    const std::pair<int, const char*> cases[]
    {
        { 0, "U: 1  1  1" }, { 22, "U: 1  3  7" }, { 39, "U: 1  5  8" }, { 40, "U: 2  1  1" }, { 199, "U: 5  5  8" },
        { 200, "F:1  1  1" }, { 247, "F:2  1  8" }, { 399, "F:5  5  8" },
        { -1, "*/*" }, { 400, "*/*" }, { INT_MIN, "*/*" }, { INT_MAX, "*/*" },
    };

    for (const auto& [index, expected] : cases)
        EXPECT_EQ (HostParameterLayout::programNumberText (index), juce::String (expected)) << "index " << index;
}
