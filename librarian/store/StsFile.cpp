#include "librarian/store/StsFile.h"
#include "engine/programs/DZR_Program.h"
#include "engine/programs/ProgramRecord.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/store/LibraryMerge.h"

StsFile::StsFile()
    : ProgramListView (242)
{
    setWantsKeyboardFocus (true);
}

StsFile::~StsFile() = default;

bool StsFile::notifyListeners (int code, int value)
{
    return listeners.call (*this, [code, value] (StsFileListener& l) { l.stsFileEvent (code, value); });
}

bool StsFile::hasValidSelection() const
{
    return rows.rowCount() >= 1 && rows.selectedRecord >= 0 && rows.selectedRecord < store.size();
}

void StsFile::rebuildRows (int mode)
{
    rows.rebuild (store, mode);
    repaint();
    countCategories();
}

void StsFile::countCategories()
{
    categoryCounts = store.countCategories();
    notifyListeners (StsFileListener::countsRefreshed, 100);
}

bool StsFile::selectAndReport (int row)
{
    if (! rows.select (row))
        return false;

    repaint();
    return notifyListeners (StsFileListener::recordSelected, rows.selectedRecord);
}

void StsFile::selectRow (int row)
{
    selectAndReport (row);
}

void StsFile::selectRowAndReveal (int row)
{
    if (! rows.selectAndReveal (row))
        return;

    if (notifyListeners (StsFileListener::recordSelected, rows.selectedRecord))
        repaint();
}

bool StsFile::selectRecordRow (int record)
{
    return selectAndReport (rows.rowOfRecord (record));
}

void StsFile::addProgram (const juce::String& name, const juce::MemoryBlock& bytes)
{
    DZR_Program program;
    program.setProgramBlock (bytes);
    program.setName (name);
    const auto block = program.getProgramBlock();

    // A program the library holds already is not added again; its own row is selected.
    const auto existing = store.indexOf (block);
    const auto added = existing < 0 && store.appendRecordIfNew (block);

    if (added)
        libraryChanged();

    rebuildRows (rows.filterMode);
    selectRecordRow (store.indexOf (block));
}

void StsFile::deleteSelected()
{
    if (hasValidSelection())
        deleteRecord (rows.selectedRecord);
}

void StsFile::deleteRecord (int n)
{
    if (store.record (n) == nullptr)
        return;

    store.remove (n);
    libraryChanged();
    rebuildRows (rows.filterMode);
}

void StsFile::clearLibrary()
{
    store.clear();
    libraryChanged();
    rebuildRows (0);
}

void StsFile::renameRecord (int n, const juce::String& name)
{
    if (store.record (n) == nullptr)
        return;

    store.renameRecord (n, name);
    libraryChanged();
    repaint();
}

void StsFile::setRecordCategory (int n, int category)
{
    if (store.record (n) == nullptr)
        return;

    store.setCategory (n, category);
    libraryChanged();
    repaint();
}

void StsFile::commitPending (bool append)
{
    if (! store.commitPending (append))
        return;

    libraryChanged();
    rebuildRows (0);
}

bool StsFile::fitsLibraryFile (size_t recordBytes)
{
    return (juce::int64) (recordBytes + 2 * LibraryFileFormat::tagSize) <= UserFileIO::maxFileSize;
}

void StsFile::useDefaultLibraryFile (const juce::File& file)
{
    defaultFile = file;
    const auto contents = DefaultLibraryFile::read (file);
    defaultFileUnreadable = contents.unreadable;
    auto* records = static_cast<const juce::uint8*> (contents.records.getData());
    defaultBaseline.assign (records, records + contents.records.getSize());

    if (! contents.records.isEmpty())
        store.replaceWith (contents.records.getData(), contents.records.getSize());

    rebuildRows (0);
}

bool StsFile::saveDefaultLibrary()
{
    // Other library pages, in this process or another, write the same file.
    juce::InterProcessLock otherPages ("QuendrelVoxletLibrary");
    otherPages.enter (2000);   // a lock that cannot be had must not cost the save

    const auto current = DefaultLibraryFile::read (defaultFile);
    defaultFileUnreadable = current.unreadable;

    if (current.unreadable)
        return false;

    const auto merged = LibraryMerge::merge (current.records, defaultBaseline, store.bytes());

    if (merged.size() != store.bytes().size())
        store.replaceWith (merged.data(), merged.size());

    if (! fitsLibraryFile (merged.size()))
    {
        lastProblem = UserFileIO::Problem::tooLargeToSave;
        return false;
    }

    if (! DefaultLibraryFile::write (defaultFile, merged))
        return false;

    defaultBaseline = merged;
    return true;
}

void StsFile::libraryChanged()
{
    if (defaultFile == juce::File())
        return;

    const auto recordsBefore = store.size();
    defaultFileFailed = ! saveDefaultLibrary();

    if (store.size() == recordsBefore)
        return;

    // Records another page added are shown too; the selection stays on its record.
    const auto selected = rows.selectedRecord;
    rows.rebuild (store, rows.filterMode);
    rows.select (rows.rowOfRecord (selected));
    repaint();
    countCategories();
}
