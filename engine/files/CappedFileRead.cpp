#include "engine/files/CappedFileRead.h"
#include "engine/files/RegularFile.h"
#include "engine/files/SettingsPaths.h"

juce::MemoryBlock readWholeFileCapped (const juce::File& file, size_t maxBytes)
{
    // A named pipe would block the reader, a device would never end.
    if (! SettingsPaths::isPresent (file) || ! isRegularFile (file))
        return {};

    juce::FileInputStream stream (file);

    if (! stream.openedOk() || stream.getTotalLength() > (juce::int64) maxBytes)
        return {};

    // Read one byte past the cap, in case the file grew since it was measured.
    juce::MemoryBlock bytes;
    stream.readIntoMemoryBlock (bytes, (ssize_t) maxBytes + 1);

    if (bytes.getSize() > maxBytes)
        return {};

    return bytes;
}
