#include "librarian/store/DefaultLibrarySync.h"
#include "engine/files/FolderWriteLock.h"
#include "librarian/store/RecordStore.h"

namespace
{
std::vector<juce::uint8> byteListOf (const juce::MemoryBlock& block)
{
    auto* bytes = static_cast<const juce::uint8*> (block.getData());
    return { bytes, bytes + block.getSize() };
}
}

DefaultLibraryFile::Contents DefaultLibrarySync::open (const juce::File& fileToUse)
{
    file = fileToUse;
    changes.forget();

    auto contents = DefaultLibraryFile::read (file);
    unreadable = contents.unreadable;
    saved = byteListOf (contents.records);
    return contents;
}

UserFileIO::Problem DefaultLibrarySync::write (RecordStore& records)
{
    // Other library pages, in this process or another, write the same file.
    const FolderWriteLock otherPages (file.getParentDirectory());

    const auto problem = otherPages.isHeld() ? writeChanges (records)
                                             : UserFileIO::problemOf (otherPages.getOutcome(), file);
    changes.forget();

    if (problem != UserFileIO::Problem::none)
        showWhatTheFileHolds (records);

    return problem;
}

UserFileIO::Problem DefaultLibrarySync::writeChanges (RecordStore& records)
{
    const auto current = DefaultLibraryFile::read (file);
    unreadable = current.unreadable;

    if (current.unreadable)
        return current.problem;

    // A file cut short tells nothing of the library: the changes go onto what
    // this page last read or wrote.
    const auto held = current.cutShort ? saved : byteListOf (current.records);
    auto merged = changes.applyTo (held);

    // Nothing to write when the changes are there already (or undone by other
    // pages), unless the file must be mended.
    if (merged != held || current.cutShort)
        if (const auto problem = DefaultLibraryFile::write (file, merged); problem != UserFileIO::Problem::none)
            return problem;

    records.replaceWith (merged.data(), merged.size());
    saved = std::move (merged);
    return UserFileIO::Problem::none;
}

// The changes not written are undone: the records become what the file holds,
// other pages' changes included, or what this page last read or wrote when
// the file cannot tell.
void DefaultLibrarySync::showWhatTheFileHolds (RecordStore& records)
{
    const auto current = DefaultLibraryFile::read (file);

    if (! current.unreadable && ! current.cutShort)
        saved = byteListOf (current.records);

    records.replaceWith (saved.data(), saved.size());
}
