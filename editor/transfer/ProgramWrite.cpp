/*
 * Copies the edit buffer and sizes it to a full record, filling any added bytes with zeros. It
 * then writes in the encoded name and the category.
 */
#include "editor/transfer/ProgramWrite.h"
#include "engine/programs/ProgramNameCoding.h"

namespace ProgramWrite
{
ByteArray renamedCopy (const ByteArray& editBuffer, const juce::String& name, int category)
{
    ByteArray record (editBuffer);
    record.resize (ProgramRecord::size, 0);

    const auto bytes = ProgramNameCoding::encodeName (name);
    std::copy (bytes.begin(), bytes.end(), record.begin() + ProgramRecord::nameOffset);
    // The category is clamped, so 200 is stored as 127.
    record[ProgramRecord::categoryOffset] = (juce::uint8) juce::jlimit (0, 127, category);
    return record;
}
}
