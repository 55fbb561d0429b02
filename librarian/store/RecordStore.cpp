/*
 * Keeps the library as one flat byte vector, with record n at byte n * 128, and a second vector of
 * pending import records. Every indexed method goes through record(), which gives nullptr outside
 * the library, so a bad index makes reads return empty values and writes do nothing. Imports fill
 * the pending vector through RecordDedup, and commitPending copies it onto the end of the library.
 */
#include "librarian/store/RecordStore.h"
#include "librarian/store/RecordDedup.h"
#include "engine/programs/ProgramNameCoding.h"
#include "engine/programs/ProgramRecord.h"

int RecordStore::size() const       { return (int) (library.size() / recordSize); }
bool RecordStore::isEmpty() const   { return size() == 0; }

const juce::uint8* RecordStore::record (int n) const
{
    if (n < 0 || n >= size())
        return nullptr;

    return library.data() + (size_t) n * recordSize;
}

juce::MemoryBlock RecordStore::getLibraryRecord (int n) const
{
    auto* r = record (n);
    return r != nullptr ? juce::MemoryBlock (r, recordSize) : juce::MemoryBlock();
}

int RecordStore::indexOf (const juce::MemoryBlock& program) const
{
    if (program.getSize() != (size_t) recordSize)
        return -1;

    // A linear scan from the front, so when equal records are held the lowest index is returned.
    for (int n = 0, count = size(); n < count; ++n)
        if (std::memcmp (record (n), program.getData(), recordSize) == 0)
            return n;

    return -1;
}

bool RecordStore::libraryContains (const juce::MemoryBlock& program) const
{
    return indexOf (program) >= 0;
}

bool RecordStore::appendRecordIfNew (const juce::MemoryBlock& program)
{
    if (program.getSize() != (size_t) recordSize || libraryContains (program))
        return false;

    auto* bytes = static_cast<const juce::uint8*> (program.getData());
    library.insert (library.end(), bytes, bytes + recordSize);
    return true;
}

void RecordStore::remove (int n)
{
    if (record (n) == nullptr)
        return;

    const auto first = library.begin() + (long) n * recordSize;
    library.erase (first, first + recordSize);
}

void RecordStore::clear()
{
    library.clear();
}

void RecordStore::replaceWith (const void* records, size_t bytesSize)
{
    library.clear();

    if (records == nullptr)
        return;

    auto* bytes = static_cast<const juce::uint8*> (records);
    // The length is cut down to whole records: 300 bytes keep 256, two records, and the trailing
    // 44 are dropped.
    library.assign (bytes, bytes + bytesSize - bytesSize % recordSize);
}

juce::String RecordStore::getRecordName (int n) const
{
    auto* r = record (n);

    if (r == nullptr)
        return {};

    juce::String text;

    for (int i = 0; i < ProgramRecord::nameLength; ++i)
    {
        const auto b = r[ProgramRecord::nameOffset + i];
        text += (b >= 32 && b <= 127) ? (juce::juce_wchar) b : (juce::juce_wchar) 'A';
    }

    return text;
}

void RecordStore::renameRecord (int n, const juce::String& text)
{
    if (record (n) == nullptr)
        return;

    const auto codes = ProgramNameCoding::encodeName (text);
    std::copy (codes.begin(), codes.end(), library.begin() + (long) n * recordSize + ProgramRecord::nameOffset);
}

int RecordStore::category (int n) const
{
    auto* r = record (n);
    return r != nullptr ? r[ProgramRecord::categoryOffset] : -1;
}

void RecordStore::setCategory (int n, int value)
{
    if (record (n) != nullptr)
        library[(size_t) n * recordSize + ProgramRecord::categoryOffset] = (juce::uint8) value;
}

std::array<int, RecordStore::numCountedCategories> RecordStore::countCategories() const
{
    std::array<int, numCountedCategories> counts {};

    for (int n = 0, count = size(); n < count; ++n)
    {
        const auto c = category (n);

        // For an index in range category() gives 0-255, so only the upper bound needs checking to
        // keep the array index valid.
        if (c < numCountedCategories)
            ++counts[(size_t) c];
    }

    return counts;
}

void RecordStore::importRecords (const void* data, size_t dataSize, size_t start)
{
    // Replaces any earlier pending records; the library itself is untouched until commitPending.
    pending = RecordDedup::uniqueRecords (static_cast<const juce::uint8*> (data), dataSize, start);
}

int RecordStore::pendingCount() const   { return (int) (pending.size() / recordSize); }
void RecordStore::clearPending()        { pending.clear(); }

bool RecordStore::commitPending (bool append)
{
    if (pendingCount() == 0)
        return false;

    // Pending records are deduplicated only among themselves; appending copies them in without
    // comparing them with the library.
    if (! append)
        library.clear();

    library.insert (library.end(), pending.begin(), pending.end());
    return true;
}
