/*
 * Builds a program dump message: the six-byte header carrying group and program, then the 152
 * bytes that pack makes of the record, then the closing F7, 159 bytes in all.
 */
#include "engine/programs/ProgramDumpMessage.h"

namespace SysExPacking
{
juce::MemoryBlock programDump (int group, int program, const ByteArray& record)
{
    const auto packed = pack (record.data(), record.size());
    const juce::uint8 header[] { 0xF0, manufacturer, family, (juce::uint8) Kind::programDump,
                                 (juce::uint8) (group & 0x7F), (juce::uint8) (program & 0x7F) };
    const juce::uint8 end = 0xF7;

    juce::MemoryBlock dump;
    dump.append (header, sizeof (header));
    dump.append (packed.data(), packed.size());
    dump.append (&end, 1);
    return dump;
}
}
