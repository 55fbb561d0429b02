#include "librarian/presets/Plugin_File.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include <numeric>

// What the rows of the host's programs show and do.

juce::String Plugin_File::nameOf (int slot) const
{
    return hostGroup().getProgramName (slot);
}

// Byte 93 of a slot; 0 for a slot too short to hold it.
int Plugin_File::categoryOf (int slot) const
{
    const auto program = hostGroup().getProgram (slot);
    return program.size() > (size_t) ProgramRecord::categoryOffset ? program[ProgramRecord::categoryOffset] : 0;
}

void Plugin_File::rowPressed (int row, const juce::MouseEvent& e)
{
    rows.select (row);
    repaint();

    if (! sendEvent (PlugFileListener::rowSelected) || ! e.mods.isRightButtonDown())
        return;

    const auto columnsEnd = std::accumulate (columnWidths.begin(), columnWidths.end(), 0);
    sendEvent (e.x >= columnsEnd ? PlugFileListener::rightClickBeyondColumns
                                 : PlugFileListener::rightClickOnColumns);
}

void Plugin_File::mouseDoubleClick (const juce::MouseEvent&)
{
    listeners.call (*this, [] (PlugFileListener& l) { l.plugFileDoubleClicked (0, 0); });
}
