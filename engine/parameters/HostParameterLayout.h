#pragma once

#include "engine/parameters/ProgramParameterTable.h"

// The 317 host parameters: 0-58 carry the program number and program
// parameters (by the table's host map), 59-186 control changes 0-127,
// 187-314 poly aftertouch of notes 0-127, 315 pitch bend, 316 channel pressure.
namespace HostParameterLayout
{
    constexpr int numParameters = 317;
    constexpr int firstControllerIndex = 59;
    constexpr int firstAftertouchIndex = 187;
    constexpr int pitchBendIndex = 315;
    constexpr int channelPressureIndex = 316;

    // Empty outside 0-316.
    juce::String getName (const ProgramParameterTable& table, int hostIndex);

    // The ParameterCode a host index carries; -1 outside 0-316.
    int getParameterCode (const ProgramParameterTable& table, int hostIndex);

    // The host index that carries a code; -1 when none does.
    int getHostIndexOfCode (const ProgramParameterTable& table, int code);

    // The largest value of a host index (its range starts at 0); 0 outside 0-316.
    float getMaximum (const ProgramParameterTable& table, int hostIndex);

    // The largest value of a code: the table's maximum for 0-100, 16383 for
    // pitch bend, 127 for the other controller codes, 0 for any other code.
    float getCodeMaximum (const ProgramParameterTable& table, int code);

    // A code's value as 0-1, clamped to that range; 0 when the maximum is 0.
    float toNormalised (const ProgramParameterTable& table, int code, int value);

    // A 0-1 host value back to the nearest value of the code (halves to even).
    // Values outside 0-1 are clamped first; anything not a number gives 0.
    int fromNormalised (const ProgramParameterTable& table, int code, float normalised);

    // The program number 0-399 as "U: 1  3  7" (user groups) or "F:2  1  8"
    // (factory groups); "*/*" outside 0-399.
    juce::String programNumberText (int index);
}
