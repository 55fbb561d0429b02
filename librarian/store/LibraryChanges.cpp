/*
 * Records a page's edits as a list of Change entries and replays them, in order, onto whatever
 * record bytes the file holds at write time. Records are compared as whole fixed-size byte runs.
 * The helpers here count, find and remove records using string_view keys that point into the byte
 * vectors, so those vectors must stay alive and unchanged while the maps are in use. Additions
 * carry the copy counts the page held, so a replay appends only what the file still lacks.
 */
#include "librarian/store/LibraryChanges.h"
#include "librarian/store/RecordStore.h"
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace
{
constexpr auto changedRecordSize = (size_t) RecordStore::recordSize;

using RecordCounts = std::unordered_map<std::string_view, int>;

std::string_view viewOfRecord (const juce::uint8* record)
{
    return { reinterpret_cast<const char*> (record), changedRecordSize };
}

bool sameRecord (const juce::uint8* a, const juce::uint8* b)
{
    return std::memcmp (a, b, changedRecordSize) == 0;
}

// The byte where the record's occurrence starts, else the last equal record's; -1 for none.
long locateRecord (const LibraryChanges::Bytes& records, const juce::uint8* record, int occurrence)
{
    long last = -1;
    int seen = 0;

    for (size_t at = 0; at + changedRecordSize <= records.size(); at += changedRecordSize)
    {
        if (! sameRecord (records.data() + at, record))
            continue;

        // Occurrences count from 0: with A at byte 0, B at 128 and A at 256, occurrence 1 gives
        // 256, and occurrence 3, past the end, also gives 256, the last A.
        if (seen++ == occurrence)
            return (long) at;

        last = (long) at;
    }

    return last;
}

// How often the file holds each of the records (keys point into records).
RecordCounts countsInFile (const LibraryChanges::Bytes& records, const LibraryChanges::Bytes& file)
{
    RecordCounts counts;

    // Every distinct record gets a key even when the file holds none of it, so callers can look
    // each one up.
    for (size_t at = 0; at < records.size(); at += changedRecordSize)
        counts.emplace (viewOfRecord (records.data() + at), 0);

    for (size_t at = 0; at + changedRecordSize <= file.size(); at += changedRecordSize)
        if (auto found = counts.find (viewOfRecord (file.data() + at)); found != counts.end())
            ++found->second;

    return counts;
}

void appendMissingRecords (LibraryChanges::Bytes& file, const LibraryChanges::Bytes& records,
                           const std::vector<int>& copies)
{
    auto held = countsInFile (records, file);

    for (size_t k = 0; k < copies.size(); ++k)
    {
        const auto* record = records.data() + k * changedRecordSize;
        // The key already exists from countsInFile, and the count grows as copies are appended. If
        // A was added twice with copies 2 and the file holds none, both copies are appended; with
        // one A already there, only one is.
        auto& count = held[viewOfRecord (record)];

        if (count < copies[k])
        {
            file.insert (file.end(), record, record + changedRecordSize);
            ++count;
        }
    }
}

void removeHeldRecords (LibraryChanges::Bytes& file, const LibraryChanges::Bytes& records)
{
    RecordCounts toRemove;

    for (size_t at = 0; at < records.size(); at += changedRecordSize)
        ++toRemove[viewOfRecord (records.data() + at)];

    LibraryChanges::Bytes kept;
    kept.reserve (file.size());

    // Each file record that still has a removal count left is dropped and that count is spent; the
    // rest keep their order. For example, file A,A,B minus records A gives A,B.
    for (size_t at = 0; at + changedRecordSize <= file.size(); at += changedRecordSize)
    {
        const auto found = toRemove.find (viewOfRecord (file.data() + at));

        if (found != toRemove.end() && found->second > 0)
            --found->second;
        else
            kept.insert (kept.end(), file.data() + at, file.data() + at + changedRecordSize);
    }

    file.swap (kept);
}
}

int LibraryChanges::occurrenceOf (const Bytes& library, int n)
{
    const auto start = (size_t) n * changedRecordSize;

    // A negative n, or one beyond the last whole record, counts as occurrence 0.
    if (n < 0 || start + changedRecordSize > library.size())
        return 0;

    int count = 0;

    for (size_t at = 0; at < start; at += changedRecordSize)
        if (sameRecord (library.data() + at, library.data() + start))
            ++count;

    return count;
}

void LibraryChanges::added (const Bytes& library, size_t first)
{
    // Nothing was added when first is at or past the end.
    if (first >= library.size())
        return;

    Change change { Kind::add, Bytes (library.begin() + (long) first, library.end()), {}, {} };
    const auto inLibrary = countsInFile (change.records, library);

    // Each added record stores how many equal records the whole library held after the addition,
    // not just how many were in this batch.
    for (size_t at = 0; at < change.records.size(); at += changedRecordSize)
        change.counts.push_back (inLibrary.at (viewOfRecord (change.records.data() + at)));

    changes.push_back (std::move (change));
}

void LibraryChanges::removed (const juce::uint8* record, int occurrence)
{
    changes.push_back ({ Kind::remove, Bytes (record, record + changedRecordSize), {}, { occurrence } });
}

void LibraryChanges::removedAll (const Bytes& library)
{
    // Clearing an empty library notes nothing.
    if (! library.empty())
        changes.push_back ({ Kind::removeAll, library, {}, {} });
}

void LibraryChanges::changed (const juce::uint8* before, int occurrence, const juce::uint8* after)
{
    changes.push_back ({ Kind::change, Bytes (before, before + changedRecordSize),
                         Bytes (after, after + changedRecordSize), { occurrence } });
}

LibraryChanges::Bytes LibraryChanges::applyTo (Bytes file) const
{
    // A trailing partial record is dropped before the changes replay.
    file.resize (file.size() - file.size() % changedRecordSize);

    for (const auto& change : changes)
    {
        if (change.kind == Kind::add)
        {
            appendMissingRecords (file, change.records, change.counts);
        }
        else if (change.kind == Kind::removeAll)
        {
            removeHeldRecords (file, change.records);
        }
        else if (const auto at = locateRecord (file, change.records.data(), change.counts[0]); at >= 0)
        {
            if (change.kind == Kind::remove)
                file.erase (file.begin() + at, file.begin() + at + (long) changedRecordSize);
            else
                std::copy (change.after.begin(), change.after.end(), file.begin() + at);
        }
    }

    return file;
}
