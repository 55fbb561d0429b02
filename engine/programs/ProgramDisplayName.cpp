/*
 * Reads display data from a record of any length. The name turns non-printable or missing bytes
 * into spaces and then trims the end, and a missing category byte reads as 0.
 */
#include "engine/programs/ProgramDisplayName.h"

namespace ProgramDisplayName
{
juce::String fromRecord (const ByteArray& record)
{
    juce::String text;
    text.preallocateBytes ((size_t) ProgramRecord::nameLength + 1);

    for (int i = 0; i < ProgramRecord::nameLength; ++i)
    {
        const auto position = (size_t) (ProgramRecord::nameOffset + i);
        const int byte = position < record.size() ? record[position] : ' ';
        // Only 32-126 pass through, so a byte of 9 or 200 shows as a space.
        const bool printable = byte >= 32 && byte <= 126;
        text += (juce::juce_wchar) (printable ? byte : ' ');
    }

    return text.trimEnd();
}

int categoryOf (const ByteArray& record)
{
    const auto position = (size_t) ProgramRecord::categoryOffset;
    return position < record.size() ? (int) record[position] : 0;
}
}
