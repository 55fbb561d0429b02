#include "librarian/store/DefaultLibrarySync.h"
#include "librarian/store/RecordStore.h"

DefaultLibraryFile::Contents DefaultLibrarySync::open (const juce::File& fileToUse)
{
    file = fileToUse;
    changes.forget();

    auto contents = DefaultLibraryFile::read (file);
    unreadable = contents.unreadable;
    auto* records = static_cast<const juce::uint8*> (contents.records.getData());
    saved.assign (records, records + contents.records.getSize());
    return contents;
}

UserFileIO::Problem DefaultLibrarySync::write (RecordStore& records)
{
    // Other library pages, in this process or another, write the same file.
    juce::InterProcessLock otherPages ("QuendrelVoxletLibrary");
    otherPages.enter (2000);   // a lock that cannot be had must not cost the save

    const auto problem = writeChanges (records);
    changes.forget();

    if (problem != UserFileIO::Problem::none)
        records.replaceWith (saved.data(), saved.size());

    return problem;
}

UserFileIO::Problem DefaultLibrarySync::writeChanges (RecordStore& records)
{
    const auto current = DefaultLibraryFile::read (file);
    unreadable = current.unreadable;

    if (current.unreadable)
        return current.problem;

    auto* bytes = static_cast<const juce::uint8*> (current.records.getData());
    std::vector<juce::uint8> held (bytes, bytes + current.records.getSize());
    auto merged = changes.applyTo (held);

    // Nothing to write when the changes are there already (or undone by other pages).
    if (merged != held)
        if (const auto problem = DefaultLibraryFile::write (file, merged); problem != UserFileIO::Problem::none)
            return problem;

    records.replaceWith (merged.data(), merged.size());
    saved = std::move (merged);
    return UserFileIO::Problem::none;
}
