/*
 * Reads a single program file by cutting out its first SysEx message and letting DZR_Program
 * accept or refuse it by its content. Writing packs one record with SysExPacking.
 */
#include "librarian/files/SingleProgramFileFormat.h"
#include "engine/programs/DZR_Program.h"
#include "engine/programs/SysExPacking.h"

namespace SingleProgramFileFormat
{
juce::MemoryBlock firstMessage (const juce::MemoryBlock& file)
{
    const auto size = file.getSize();

    if (size <= tooSmallSize)
        return {};

    auto* bytes = static_cast<const juce::uint8*> (file.getData());
    auto* end = bytes + size;
    auto* start = std::find (bytes, end, (juce::uint8) 0xF0);
    // The F7 search starts at the F0, so bytes before the first F0 never end the message; with no
    // F0 at all, both searches end at end.
    auto* last = std::find (start, end, (juce::uint8) 0xF7);

    if (start == end || last == end)
        return {};

    // An F0 at offset 10 and an F7 at 166 give a block of 157 bytes, both ends included.
    return juce::MemoryBlock (start, (size_t) (last - start) + 1);
}

std::optional<ByteArray> programOf (const juce::MemoryBlock& message)
{
    DZR_Program program;

    if (! program.loadFromData (message))
        return std::nullopt;

    return program.programData;
}

std::optional<ByteArray> read (const juce::MemoryBlock& file)
{
    const auto message = firstMessage (file);

    if (message.isEmpty())
        return std::nullopt;

    return programOf (message);
}

juce::MemoryBlock image (const ByteArray& program)
{
    return SysExPacking::packSysEx7 (program);
}
}
