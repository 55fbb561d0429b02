/*
 * Reads and writes byte runs at a position in a growable program array, and accepts positions that
 * lie outside the array.
 */
#include "engine/programs/ProgramStorage.h"

namespace ProgramStorage
{
void write (ByteArray& target, long position, const juce::uint8* bytes, size_t count)
{
    for (size_t k = 0; k < count; ++k)
    {
        const auto p = position + (long) k;

        if (p < 0)
            continue;

        // A position at or past the end appends instead of writing there, so no gap is left:
        // writing 4 bytes at position 130 into a 128-byte array puts them at 128-131.
        if ((size_t) p < target.size())
            target[(size_t) p] = bytes[k];
        else
            target.push_back (bytes[k]);
    }
}

ByteArray readPadded (const ByteArray& source, long position, size_t count)
{
    ByteArray result (count, 0);

    for (size_t k = 0; k < count; ++k)
    {
        const auto p = position + (long) k;

        if (p >= 0 && (size_t) p < source.size())
            result[k] = source[(size_t) p];
    }

    return result;
}

ByteArray readExisting (const ByteArray& source, long position, size_t count)
{
    if (position < 0 || (size_t) position >= source.size())
        return {};

    // Clamps the count to what remains: a count of 200 at position 100 of a 128-byte array gives
    // 28 bytes.
    const auto available = std::min (count, source.size() - (size_t) position);
    return ByteArray (source.begin() + position, source.begin() + position + (long) available);
}
}
