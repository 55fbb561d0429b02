/*
 * Maps the 317 host parameters to parameter codes and back, and converts values to and from the
 * host's 0-1 range. Indices 0-58 go through the table's host map. Indices 59-316 map to codes
 * 159-416 by a fixed offset. getCodeMaximum sets each code's range, which getMaximum, toNormalised
 * and fromNormalised all rely on.
 */
#include "engine/parameters/HostParameterLayout.h"
#include "engine/parameters/ParameterCode.h"

#include <cmath>

namespace HostParameterLayout
{
namespace
{
    // 159 - 59 = 100, so index 59 is code 159, 315 is pitch bend 415 and 316 is channel pressure
    // 416.
    constexpr int codeOffset = 100;
    constexpr float controllerMaximum = 127.0f;
    constexpr float pitchBendMaximum = 16383.0f;

    bool isTableIndex (int hostIndex)
    {
        return hostIndex >= 0 && hostIndex < firstControllerIndex;
    }

    bool isControllerIndex (int hostIndex)
    {
        return hostIndex >= firstControllerIndex && hostIndex < numParameters;
    }

    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
    int roundHalfToEven (double x)
    {
        const auto below = std::floor (x);
        const auto fraction = x - below;
        auto result = (int) below;

        if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
            ++result;

        return result;
    }
}

juce::String getName (const ProgramParameterTable& table, int hostIndex)
{
    if (isTableIndex (hostIndex))
        return table.getHostParameterName (hostIndex);

    // E.g. index 60 is "CC# 1" and 190 is "AT# 3".
    if (hostIndex >= firstControllerIndex && hostIndex < firstAftertouchIndex)
        return "CC# " + juce::String (hostIndex - firstControllerIndex);

    if (hostIndex >= firstAftertouchIndex && hostIndex < pitchBendIndex)
        return "AT# " + juce::String (hostIndex - firstAftertouchIndex);

    if (hostIndex == pitchBendIndex)
        return "PITCHBEND";

    if (hostIndex == channelPressureIndex)
        return "CHANNELPRESS";

    return {};
}

int getParameterCode (const ProgramParameterTable& table, int hostIndex)
{
    if (isTableIndex (hostIndex))
        return table.getHostMapEntry (hostIndex);

    if (isControllerIndex (hostIndex))
        return hostIndex + codeOffset;

    return -1;
}

int getHostIndexOfCode (const ProgramParameterTable& table, int code)
{
    if (code >= 0 && code <= ParameterCode::programNumber)
        return table.getHostIndexOfCode (code);

    // Codes 101-158 and anything above 416 have no host index.
    if (code < ParameterCode::firstController || code > ParameterCode::channelPressure)
        return -1;

    return code - codeOffset;
}

float getMaximum (const ProgramParameterTable& table, int hostIndex)
{
    const auto code = getParameterCode (table, hostIndex);
    // A negative code gives 0 without asking the table.
    return code < 0 ? 0.0f : getCodeMaximum (table, code);
}

float getCodeMaximum (const ProgramParameterTable& table, int code)
{
    if (code >= 0 && code <= ParameterCode::programNumber)
        return table.getMaximum (code);

    if (code == ParameterCode::pitchBend)
        return pitchBendMaximum;

    if (code >= ParameterCode::firstController && code <= ParameterCode::channelPressure)
        return controllerMaximum;

    return 0.0f;
}

float toNormalised (const ProgramParameterTable& table, int code, int value)
{
    const auto maximum = getCodeMaximum (table, code);

    if (maximum <= 0.0f)
        return 0.0f;

    // E.g. with maximum 120, value 60 gives 0.5 and value 200 is clamped to 1.
    return juce::jlimit (0.0f, 1.0f, (float) value / maximum);
}

int fromNormalised (const ProgramParameterTable& table, int code, float normalised)
{
    // Comparisons with NaN are always false, so clamping alone would not remove it.
    if (! std::isfinite (normalised))
        return 0;

    const auto maximum = (double) getCodeMaximum (table, code);
    // E.g. maximum 127 at 0.5 gives 63.5, which rounds to 64; maximum 120 at 0.5 gives 60.
    return roundHalfToEven (maximum * (double) juce::jlimit (0.0f, 1.0f, normalised));
}

juce::String programNumberText (int index)
{
    if (index < 0 || index >= 400)
        return "*/*";

    // 400 programs are 10 groups of 40, each group 5 banks of 8; e.g. 287 is group 7, bank 1,
    // program 8, shown as "F:3  1  8".
    const auto group = index / 40;
    const auto bank = (index % 40) / 8 + 1;
    const auto program = (index % 40) % 8 + 1;

    // User groups 0-4 show as 1-5, factory groups 5-9 as 1-5.
    const auto groupText = group < 5 ? "U: " + juce::String (group + 1)
                                     : "F:" + juce::String (group - 4);

    return groupText + "  " + juce::String (bank) + "  " + juce::String (program);
}
}
