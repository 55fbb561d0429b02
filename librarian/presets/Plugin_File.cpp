/*
 * Builds the preset-bank list: its rows are 40 zero-filled records whose names and categories come
 * from the host's program group. The file also handles selecting and revealing rows, copying
 * another group's programs into the host's slots, and loading a program group file from disk.
 * Every change to the host's programs ends in PresetBankChanges::programsReplaced over the slots
 * written, followed by a repaint.
 */
#include "librarian/presets/Plugin_File.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/files/FileDialogKind.h"
#include "librarian/files/UserFileReads.h"
#include "librarian/presets/PresetBankChanges.h"

Plugin_File::Plugin_File (VoxletAudioProcessor* owner)
    : ProgramListView (302), processor (owner)
{
    // The records only give the rows their order; they stand for slots 0..39.
    const std::vector<juce::uint8> blank ((size_t) numSlots * RecordStore::recordSize);
    slots.replaceWith (blank.data(), blank.size());
    setColumns ({ 50, 180 });
    setWantsKeyboardFocus (true);
}

Plugin_File::~Plugin_File() = default;

Bank_Program& Plugin_File::hostGroup() const
{
    return *processor->deviceModel.programGroup;
}

void Plugin_File::setColumns (const std::vector<int>& widths)
{
    columnWidths = widths;
    rows.rebuild (slots, 0);
    repaint();
}

bool Plugin_File::sendEvent (int code)
{
    return listeners.call (*this, [code] (PlugFileListener& l) { l.plugFileEvent (code, 0); });
}

void Plugin_File::selectRow (int row)
{
    // If select refuses the row, nothing is repainted and no event is sent.
    if (! rows.select (row))
        return;

    repaint();
    sendEvent (PlugFileListener::rowSelected);
}

void Plugin_File::revealRow (int row)
{
    // The row already selected returns at once, so it is not scrolled to.
    if (row == rows.selectedRow || ! rows.select (row))
        return;

    // The thumb follows the view, so the scroll position moves with it.
    rows.firstVisibleRow = juce::jlimit (0, rows.lastFirstRow(), row);
    rows.scrollPosition = rows.firstVisibleRow;
    repaint();
}

void Plugin_File::copyProgramsToPresetBank (const Bank_Program& source, int count)
{
    auto& group = hostGroup();

    // A count of 128 copies 40 programs and reports slots 0..39 as replaced.
    const auto n = juce::jmin (count, numSlots);

    for (int i = 0; i < n; ++i)
        group.setProgramBlock (i, source.getProgramBlock (i));

    PresetBankChanges::programsReplaced (*processor, 0, n);
    repaint();
}

void Plugin_File::copyGroupToPresetBank (int group, int count)
{
    // An unknown group number changes nothing.
    if (auto* source = processor->deviceModel.getGroup (group))
        copyProgramsToPresetBank (*source, count);
}

void Plugin_File::loadProgramGroupFile (std::function<void (bool)> done)
{
    // A new FileMan is made for each load, replacing the previous one.
    fileMan = std::make_unique<FileMan>();
    fileMan->runDialog = runDialog;
    fileMan->chooseFile (FileMan::openMode, FileDialogKind::loadProgramGroup, {},
                         [this, done] (const juce::File& file)
    {
        // lastProblem is reset here, so a cancelled dialog leaves none.
        lastProblem = UserFileIO::Problem::none;
        // Cancelling gives false without reading any file.
        const auto loaded = file != juce::File() && loadProgramGroupFrom (file);

        if (done != nullptr)
            done (loaded);
    });
}

bool Plugin_File::loadProgramGroupFrom (const juce::File& file)
{
    // numSlots limits how many dumps are taken from the file.
    const auto read = UserFileReads::programGroupFile (file, numSlots);
    lastProblem = read.problem;

    if (! read.ok())
        return false;

    auto& group = hostGroup();

    // The programs fill the slots from slot 0; any slots beyond them keep their programs.
    for (size_t i = 0; i < read.programs.size(); ++i)
        group.setProgram ((int) i, read.programs[i]);

    PresetBankChanges::programsReplaced (*processor, 0, (int) read.programs.size());
    repaint();
    return true;
}
