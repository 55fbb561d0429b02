#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>
#include "controls/common/ControlListenerList.h"
#include "librarian/files/FileMan.h"
#include "librarian/presets/PlugFileListener.h"
#include "librarian/store/ProgramListView.h"
#include "librarian/store/RecordStore.h"

class VoxletAudioProcessor;
class Bank_Program;

// The list of the host's 40 programs on the preset-bank page. It keeps no copy
// of the programs: every paint reads the host's program group. It has a
// scroll bar of its own and reports selections to its PlugFileListeners.
class Plugin_File : public ProgramListView
{
public:
    explicit Plugin_File (VoxletAudioProcessor* processor);
    ~Plugin_File() override;

    void addListener (PlugFileListener* listener)  { listeners.add (listener); }

    // The column widths; rows 0..39 in order, selection and scrolling cleared.
    void setColumns (const std::vector<int>& widths);

    // Selects an existing row and reports it (65); the view does not scroll.
    void selectRow (int row);
    // Selects an existing row other than the selected one without reporting
    // it, and scrolls so that it is the first visible row where it can be.
    void revealRow (int row);

    // Slots 0 .. count-1 of the host's group take the programs of a group;
    // never more than the host's 40.
    void copyGroupToPresetBank (int group, int count);
    void copyProgramsToPresetBank (const Bank_Program& source, int count);

    // Chooses a program group file, then loadProgramGroupFrom; done gets
    // whether programs were loaded. Cancelling changes nothing.
    void loadProgramGroupFile (std::function<void (bool loaded)> done);
    // The dumps of the file, at most 40, fill the slots from slot 0; false
    // (lastProblem set) when the file holds none or cannot be read.
    bool loadProgramGroupFrom (const juce::File& file);

    // plugFileEvent (code, 0) to every listener, last added first; false when
    // a listener deleted the list.
    bool sendEvent (int code);

    int getRowCount() const            { return rows.rowCount(); }
    int getSelectedRow() const         { return rows.selectedRow; }
    int getSelectedSlot() const        { return rows.selectedRecord; }
    bool hasSelectedSlot() const       { return rows.rowCount() > 0 && rows.selectedRecord >= 0; }
    int getFirstVisibleRow() const     { return rows.firstVisibleRow; }
    int getScrollPosition() const      { return rows.scrollPosition; }
    int getRowsInView() const          { return rows.rowsInView(); }

    VoxletAudioProcessor* getProcessor() const noexcept { return processor; }

    // Handed to every dialog the list runs (see FileMan::runDialog).
    FileMan::DialogRunner runDialog;
    // Why the last file load gave nothing; none after a success.
    UserFileIO::Problem lastProblem = UserFileIO::Problem::none;

    static constexpr int numSlots = 40;

    void mouseDoubleClick (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }

private:
    Bank_Program& hostGroup() const;
    juce::String nameOf (int slot) const override;
    int categoryOf (int slot) const override;
    void rowPressed (int row, const juce::MouseEvent& e) override;

    VoxletAudioProcessor* processor;
    ControlListenerList<PlugFileListener> listeners;
    RecordStore slots;      // 40 blank records: the rows are the slots in order
    std::vector<int> columnWidths;
    std::unique_ptr<FileMan> fileMan;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_File)
};
