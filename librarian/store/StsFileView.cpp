/*
 * Gives ProgramListView each record's name and category from the store, turns a row press into a
 * reported selection and a double-click into a listener call.
 */
#include "librarian/store/StsFile.h"

// What the library list's rows show and do.

juce::String StsFile::nameOf (int record) const
{
    return store.getRecordName (record);
}

int StsFile::categoryOf (int record) const
{
    return store.category (record);
}

void StsFile::rowPressed (int row, const juce::MouseEvent&)
{
    if (selectAndReport (row))
        repaint();
}

void StsFile::mouseDoubleClick (const juce::MouseEvent&)
{
    listeners.call (*this, [] (StsFileListener& l) { l.stsFileDoubleClicked (0, 0); });
}
