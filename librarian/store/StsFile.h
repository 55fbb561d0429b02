#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include "controls/common/ControlListenerList.h"
#include "controls/common/RetiredPanels.h"
#include "librarian/files/FileMan.h"
#include "librarian/store/DefaultLibrarySync.h"
#include "librarian/store/LibraryRows.h"
#include "librarian/store/ProgramListView.h"
#include "librarian/store/RecordStore.h"
#include "librarian/store/StsFileListener.h"

class Bank_Program;

// The library: its record store and the list that shows it on the library
// page, with the category filter, the selection and a scroll bar of its own.
// Every operation runs on the message thread.
class StsFile : public ProgramListView
{
public:
    StsFile();
    ~StsFile() override;

    // ---- rows, filter and selection
    void rebuildRows (int mode);
    void countCategories();
    void selectRow (int row);
    void selectRowAndReveal (int row);
    // Selects the row that shows the record, when the filter shows it.
    void selectRecord (int record)       { selectRecordRow (record); }
    void setFilterCategory (int category) { rows.filterCategory = category; }

    // ---- library changes (each one also updates the default library file)
    // A change the default library file could not take is undone here, and
    // tellNotSaved gets what was not done and why.
    // Adds the program under the name unless the library holds it already;
    // either way the program's row is selected when the filter shows it.
    void addProgram (const juce::String& name, const juce::MemoryBlock& bytes);
    void deleteSelected();
    void deleteRecord (int n);
    void clearLibrary();
    void renameRecord (int n, const juce::String& name);
    void setRecordCategory (int n, int category);
    // Renames the record and sets its category, as one change.
    void changeRecord (int n, const juce::String& name, int category);
    // Moves the pending records into the library; nothing when none is pending.
    void commitPending (bool append);

    // ---- imports: fill the pending records
    void importRecords (const juce::MemoryBlock& bytes, int start);
    void importBank (const Bank_Program& group, int count);
    // Chooses a program group file, then importProgramGroupFrom; done gets
    // the number of records pending (0 when cancelled or nothing was found).
    void importProgramGroupFile (std::function<void (int pending)> done);
    bool importProgramGroupFrom (const juce::File& file);
    // Chooses a library file, then importLibraryFileFrom; done gets whether a
    // file was chosen. Cancelling empties the pending records too. A ".p5_b"
    // file chosen there is read as a program group file.
    void importLibraryFile (std::function<void (bool chosen)> done);
    bool importLibraryFileFrom (const juce::File& file);

    // ---- library files
    // The readers refuse files over UserFileIO::maxFileSize: a library of
    // more records (524,288 or more) is never written.
    static bool fitsLibraryFile (size_t recordBytes);
    juce::MemoryBlock buildLibraryImage() const;
    // Nothing is written for an empty library; false when nothing was written
    // (lastProblem says why).
    bool writeLibraryFile (const juce::File& file);
    // The save dialog ("Untitled"), then writeLibraryFile; done gets whether a
    // file was written. Cancelled, empty or failed saves all give false.
    void saveLibraryAs (std::function<void (bool saved)> done);

    // ---- the default library file
    // Reads the file (the library takes its records when it holds any), shows
    // the rows and counts, and from then on writes every change to it. The file
    // is re-read before each write and only this list's additions, deletions
    // and changes are applied to it, so pages sharing it keep each other's
    // changes (and show them). A file that is there but cannot be read is never
    // written over; the library then starts empty. A file shorter than one
    // record holds none, but is not taken for an empty library: the next change
    // is applied to what this list last read or wrote, and that is written.
    void useDefaultLibraryFile (const juce::File& file);
    // The last change could not be written, and was undone.
    bool defaultLibraryWriteFailed() const { return defaultFileFailed; }
    bool defaultLibraryUnreadable() const  { return defaultLibrary.isUnreadable(); }

    // ---- record access
    bool libraryContains (const juce::MemoryBlock& program) const  { return store.libraryContains (program); }
    juce::MemoryBlock getLibraryRecord (int n) const               { return store.getLibraryRecord (n); }
    juce::String getRecordName (int n) const                       { return store.getRecordName (n); }
    int getRecordCount() const                                     { return store.size(); }
    int getPendingCount() const                                    { return store.pendingCount(); }
    const RecordStore& getStore() const                            { return store; }

    int getRowCount() const              { return rows.rowCount(); }
    int getSelectedRow() const           { return rows.selectedRow; }
    int getSelectedRecord() const        { return rows.selectedRecord; }
    bool hasValidSelection() const;
    int getFilterMode() const            { return rows.filterMode; }
    int getFilterCategory() const        { return rows.filterCategory; }
    int getFirstVisibleRow() const       { return rows.firstVisibleRow; }
    int getScrollPosition() const        { return rows.scrollPosition; }
    const std::array<int, RecordStore::numCountedCategories>& getCategoryCounts() const { return categoryCounts; }

    // ---- listeners
    void addListener (StsFileListener* listener)     { listeners.add (listener); }
    void removeListener (StsFileListener* listener)  { listeners.remove (listener); }
    // False when a listener deleted the list.
    bool notifyListeners (int code, int value);

    // Save dialogs ask through this before replacing a file the platform did not warn about.
    FileMan::ReplaceQuestion askBeforeReplacing;
    // Handed to every dialog this list runs (see FileMan::runDialog).
    FileMan::DialogRunner runDialog;
    // Why the last file operation gave nothing; none after a success.
    UserFileIO::Problem lastProblem = UserFileIO::Problem::none;
    // Told, at the time of the change, what the default library file did not take and why.
    std::function<void (const juce::String& text)> tellNotSaved;

    void mouseDoubleClick (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }

private:
    juce::String nameOf (int record) const override;
    int categoryOf (int record) const override;
    void rowPressed (int row, const juce::MouseEvent&) override;
    // Writes the noted change; when it is not written, tells notDone and why.
    void libraryChanged (const juce::String& notDone);
    // Rows rebuilt over records that changed under them, the selection kept on its record.
    void keepSelectionOver (const juce::MemoryBlock& selected);
    using NotDoneText = juce::String (*) (const juce::String& name);
    void changeOneRecord (int n, NotDoneText notDone, const std::function<void (RecordStore&)>& change);
    bool selectAndReport (int row);
    bool selectRecordRow (int record);
    FileMan& newFileMan();
    std::optional<juce::MemoryBlock> readForImport (const juce::File& file);

    ControlListenerList<StsFileListener> listeners;
    RecordStore store;
    std::array<int, RecordStore::numCountedCategories> categoryCounts {};

    DefaultLibrarySync defaultLibrary;
    bool defaultFileFailed = false;
    std::unique_ptr<FileMan> fileMan;
    RetiredPanels retiredFileMen;   // the last member: the first to go

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsFile)
};
