/*
 * Builds what a save writes as a three-way merge of the file on disk, the instance's baseline and
 * its own copy. Preferences start from the file, and each field that ours changed since the
 * baseline is copied over from ours. The group store starts from ours, and the file's record is
 * taken back wherever ours still matches the baseline. Both walk fixed-size units: preference
 * fields of 1 or 4 bytes, and whole program records after the store's marker.
 */
#include "engine/files/SettingsMerge.h"
#include "engine/files/GroupStore.h"
#include "engine/files/PreferencesLayout.h"

namespace SettingsMerge
{
namespace
{
bool isIntField (int position)
{
    using namespace PreferencesLayout;

    // E.g. 12, 16 and 60 start int fields, but 13 does not; mergePreferences never asks about 13,
    // because it steps over 12-15 in one move.
    if (position >= editorX && position <= keyboardScale)
        return (position - editorX) % 4 == 0;

    if (position >= latencyDelays && position <= latencyDelay6)
        return (position - latencyDelays) % 4 == 0;

    return position == latencyMarker;
}

// True when any byte of the range differs, or lies past the end of either block.
bool rangeDiffers (const juce::MemoryBlock& a, const juce::MemoryBlock& b, size_t start, size_t length)
{
    // A range past either block's end counts as changed, so the caller takes ours for it.
    if (start + length > a.getSize() || start + length > b.getSize())
        return true;

    return std::memcmp (static_cast<const char*> (a.getData()) + start,
                        static_cast<const char*> (b.getData()) + start, length) != 0;
}

void copyRange (juce::MemoryBlock& target, const juce::MemoryBlock& source, size_t start, size_t length)
{
    // Overwrites target's bytes at the same offset they have in source.
    target.copyFrom (static_cast<const char*> (source.getData()) + start, (int) start, length);
}
}

int preferenceFieldLength (int position)
{
    return isIntField (position) ? 4 : 1;
}

juce::MemoryBlock mergePreferences (const juce::MemoryBlock& file, const juce::MemoryBlock& baseline,
                                    const juce::MemoryBlock& ours)
{
    // A file too short to hold a block is replaced by ours whole.
    if (file.getSize() < (size_t) PreferencesLayout::blockSize)
        return ours;

    auto merged = file;

    // Extends a shorter file with ours' tail so every field of ours has a place in merged.
    if (merged.getSize() < ours.getSize())
        merged.append (static_cast<const char*> (ours.getData()) + file.getSize(), ours.getSize() - file.getSize());

    for (size_t position = 0; position < ours.getSize();)
    {
        // jmin keeps the last field inside ours; a field counts as changed when any of its bytes
        // differs from the baseline, and then all of its bytes are copied.
        const auto length = juce::jmin ((size_t) preferenceFieldLength ((int) position), ours.getSize() - position);

        if (rangeDiffers (ours, baseline, position, length))
            copyRange (merged, ours, position, length);

        position += length;
    }

    return merged;
}

juce::MemoryBlock mergeGroupStore (const juce::MemoryBlock& file, const juce::MemoryBlock& baseline,
                                   const juce::MemoryBlock& ours)
{
    // The direction is the opposite of mergePreferences: ours is the starting point, and the file
    // supplies only the records ours left untouched.
    auto merged = ours;

    if (file.getSize() <= (size_t) GroupStore::largestShortStore)
        return merged;

    constexpr auto recordSize = (size_t) ProgramRecord::size;
    const auto numRecords = (size_t) (ProgramRecord::numGroups * ProgramRecord::programsPerGroup);

    for (size_t r = 0; r < numRecords; ++r)
    {
        // Records follow the store's marker; record r starts at markerLength + r * recordSize.
        const auto start = (size_t) GroupStore::markerLength + r * recordSize;

        // A record that the file or ours does not hold whole keeps ours.
        if (start + recordSize > file.getSize() || start + recordSize > merged.getSize())
            continue;

        if (! rangeDiffers (ours, baseline, start, recordSize))
            copyRange (merged, file, start, recordSize);
    }

    return merged;
}
}
