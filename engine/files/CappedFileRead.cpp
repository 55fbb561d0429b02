/*
 * Reads a whole file into memory up to a byte cap. It tells a missing file (empty and readable)
 * apart from one that exists but cannot be read whole.
 */
#include "engine/files/CappedFileRead.h"
#include "engine/files/RegularFile.h"
#include "engine/files/SettingsPaths.h"

static CappedRead unreadable()
{
    CappedRead result;
    result.unreadable = true;
    return result;
}

CappedRead readFileCapped (const juce::File& file, size_t maxBytes)
{
    if (! SettingsPaths::isPresent (file))
        return {};

    if (! isRegularFile (file))
        return unreadable();

    juce::FileInputStream stream (file);

    if (! stream.openedOk() || stream.getTotalLength() > (juce::int64) maxBytes)
        return unreadable();

    // Read one byte past the cap, in case the file grew since it was measured.
    CappedRead result;
    stream.readIntoMemoryBlock (result.bytes, (ssize_t) maxBytes + 1);

    // A cap of 100 that yields 101 bytes means the file grew. A stream error also voids the
    // partial block.
    if (result.bytes.getSize() > maxBytes || stream.getStatus().failed())
        return unreadable();

    return result;
}

juce::MemoryBlock readWholeFileCapped (const juce::File& file, size_t maxBytes)
{
    return readFileCapped (file, maxBytes).bytes;
}
