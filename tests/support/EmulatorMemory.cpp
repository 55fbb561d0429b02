/*
 * Sets up the instrument's memory: every program gets contents derived from its number, the
 * channel global starts at 1, and program 0 of group 0 is selected, which copies it into the edit
 * buffer.
 */
#include "EmulatorMemory.h"

EmulatorMemory::EmulatorMemory()
{
    for (int g = 0; g < numGroups; ++g)
        for (int p = 0; p < programsPerGroup; ++p)
            programAt (g, p) = initialProgram (g, p);

    globals[(size_t) channelGlobal] = 1;
    select (0, 0);
}

EmulatorMemory::Record EmulatorMemory::initialProgram (int group, int program)
{
    Record record {};
    // E.g. group 2, program 5 is number 85, so byte 2 is (85 * 37 + 22 + 64) & 0xff = 0x9F, with
    // the top bit set.
    const int number = group * programsPerGroup + program;

    for (int i = 0; i < EmulatorPacking::recordSize; ++i)
        record[(size_t) i] = (juce::uint8) ((number * 37 + i * 11 + 0x40) & 0xff);

    record[0] = (juce::uint8) group;
    record[1] = (juce::uint8) program;

    const auto name = juce::String::formatted ("G%d P%02d Emulator", group, program)
                          .paddedRight (' ', nameLength);

    for (int i = 0; i < nameLength; ++i)
        record[(size_t) (nameOffset + i)] = (juce::uint8) name[i];

    return record;
}

juce::String EmulatorMemory::nameOf (const Record& record)
{
    juce::String name;

    for (int i = 0; i < nameLength; ++i)
    {
        const auto c = record[(size_t) (nameOffset + i)];
        // Bytes outside printable ASCII read as '?', and trimEnd drops the padding spaces.
        name << juce::String::charToString (c >= 0x20 && c < 0x7f ? (juce::juce_wchar) c : '?');
    }

    return name.trimEnd();
}

bool EmulatorMemory::isProgram (int group, int program)
{
    return group >= 0 && group < numGroups && program >= 0 && program < programsPerGroup;
}

void EmulatorMemory::select (int group, int program)
{
    if (! isProgram (group, program))
        return;

    currentGroup = group;
    currentProgram = program;
    editBuffer = programAt (group, program);
}

int EmulatorMemory::midiChannel() const
{
    // A zero or out-of-range byte still gives a channel from 1 to 16.
    return juce::jlimit (1, 16, (int) globals[(size_t) channelGlobal]);
}
