/*
 * Carries out the library list's edits. Each edit changes the record store, notes itself in
 * defaultLibrary.changes with bytes read from the store around the edit, and then calls
 * libraryChanged. libraryChanged writes the store through the default library file when one is
 * open and forgets the notes when it is not. When the write leaves the store's bytes different
 * from before, the rows are rebuilt and the selection follows its record by content.
 */
#include "librarian/store/StsFile.h"
#include "engine/programs/DZR_Program.h"
#include "engine/programs/ProgramRecord.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/store/LibraryNotSaved.h"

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
    // The selected record index is checked against the store size as well as for a negative value,
    // so deleteSelected only passes an index inside the library.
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
    // Repaints before reporting; the result tells callers such as rowPressed whether this list
    // still exists after the listeners ran.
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

    // Unlike selectRow, this repaints only after the listeners ran and only if the list still
    // exists.
    if (notifyListeners (StsFileListener::recordSelected, rows.selectedRecord))
        repaint();
}

bool StsFile::selectRecordRow (int record)
{
    return selectAndReport (rows.rowOfRecord (record));
}

void StsFile::addProgram (const juce::String& name, const juce::MemoryBlock& bytes)
{
    // The bytes pass through DZR_Program so that the name is set in them; block is what gets
    // stored and searched for.
    DZR_Program program;
    program.setProgramBlock (bytes);
    program.setName (name);
    const auto block = program.getProgramBlock();

    // A program the library holds already is not added again; its own row is selected.
    if (store.indexOf (block) < 0 && store.appendRecordIfNew (block))
    {
        // The added record is the last one, so its offset is the store's byte size minus one
        // record: with 3 records, 384 - 128 = 256.
        defaultLibrary.changes.added (store.bytes(), store.bytes().size() - RecordStore::recordSize);
        libraryChanged (LibraryNotSaved::notAdded (store.getRecordName (store.size() - 1)));
    }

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

    const auto name = store.getRecordName (n);
    // Noted before remove, while record(n) still points at the bytes and the store still holds
    // them at index n.
    defaultLibrary.changes.removed (store.record (n), LibraryChanges::occurrenceOf (store.bytes(), n));
    store.remove (n);
    libraryChanged (LibraryNotSaved::notDeleted (name));
    rebuildRows (rows.filterMode);
}

void StsFile::clearLibrary()
{
    defaultLibrary.changes.removedAll (store.bytes());
    store.clear();
    libraryChanged (LibraryNotSaved::notCleared());
    // Unlike the per-record edits, which keep rows.filterMode, a clear rebuilds the rows with
    // filter mode 0.
    rebuildRows (0);
}

void StsFile::renameRecord (int n, const juce::String& name)
{
    changeOneRecord (n, LibraryNotSaved::notRenamed, [&name, n] (RecordStore& s) { s.renameRecord (n, name); });
}

void StsFile::setRecordCategory (int n, int category)
{
    changeOneRecord (n, LibraryNotSaved::notChanged, [category, n] (RecordStore& s) { s.setCategory (n, category); });
}

void StsFile::changeRecord (int n, const juce::String& name, int category)
{
    changeOneRecord (n, LibraryNotSaved::notRenamed, [&name, category, n] (RecordStore& s)
    {
        s.renameRecord (n, name);
        s.setCategory (n, category);
    });
}

// The name, the old bytes and the occurrence are taken before change runs, so the note pairs the
// record as it was with the record as it is afterwards.
void StsFile::changeOneRecord (int n, NotDoneText notDone, const std::function<void (RecordStore&)>& change)
{
    if (store.record (n) == nullptr)
        return;

    const auto name = store.getRecordName (n);
    const auto before = store.getLibraryRecord (n);
    const auto occurrence = LibraryChanges::occurrenceOf (store.bytes(), n);
    change (store);
    defaultLibrary.changes.changed (static_cast<const juce::uint8*> (before.getData()), occurrence, store.record (n));
    libraryChanged (notDone (name));
    repaint();
}

void StsFile::commitPending (bool append)
{
    const auto count = store.pendingCount();

    if (count == 0)
        return;

    // In replace mode the whole current library is noted as removed before the commit empties it.
    if (! append)
        defaultLibrary.changes.removedAll (store.bytes());

    // first is the byte offset where the new records begin: the old size when appending, 0 when
    // replacing. Appending 5 records to 10 starts them at byte 1280.
    const auto first = append ? store.bytes().size() : (size_t) 0;
    store.commitPending (append);
    defaultLibrary.changes.added (store.bytes(), first);
    libraryChanged (append ? LibraryNotSaved::notAdded (count) : LibraryNotSaved::notReplaced());
    rebuildRows (0);
}

bool StsFile::fitsLibraryFile (size_t recordBytes)
{
    // The record bytes plus two tagSize allowances must come within UserFileIO::maxFileSize; the
    // int64 cast keeps the comparison in the file-size type.
    return (juce::int64) (recordBytes + 2 * LibraryFileFormat::tagSize) <= UserFileIO::maxFileSize;
}

void StsFile::useDefaultLibraryFile (const juce::File& file)
{
    const auto contents = defaultLibrary.open (file);

    // A file that holds records replaces the library; otherwise the library keeps what it held.
    if (! contents.records.isEmpty())
        store.replaceWith (contents.records.getData(), contents.records.getSize());
    else if (! contents.unreadable)
        defaultLibrary.changes.added (store.bytes(), 0);   // records held before go in with the next change

    rebuildRows (0);
}

void StsFile::libraryChanged (const juce::String& notDone)
{
    if (! defaultLibrary.isOpen())
    {
        defaultLibrary.changes.forget();
        return;
    }

    // Copies of the bytes and of the selected record are taken before the write, because the write
    // can replace the store with the file's contents; the comparison below detects that.
    const auto shown = store.bytes();
    const auto selected = store.getLibraryRecord (rows.selectedRecord);
    const auto problem = defaultLibrary.write (store);
    // Reflects only this change: a later successful write sets it back to false.
    defaultFileFailed = problem != UserFileIO::Problem::none;

    // Other pages' changes came in, or this one was undone.
    if (store.bytes() != shown)
        keepSelectionOver (selected);

    if (defaultFileFailed && tellNotSaved != nullptr)
        tellNotSaved (LibraryNotSaved::text (notDone, problem, defaultLibrary.getFile().getFileName()));
}

void StsFile::keepSelectionOver (const juce::MemoryBlock& selected)
{
    const auto selectedBefore = rows.selectedRecord;
    // The record is searched for by its bytes, because merged changes from other pages can move it
    // to another index.
    auto record = store.indexOf (selected);

    // A change undone: the record stands where it stood.
    if (record < 0 && selected.getSize() > 0 && store.record (selectedBefore) != nullptr)
        record = selectedBefore;

    rows.rebuild (store, rows.filterMode);
    rows.select (rows.rowOfRecord (record));
    repaint();
    countCategories();
}
