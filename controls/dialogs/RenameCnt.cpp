/*
 * Builds the rename box: Cancel at the left and OK at the right, under a 180 x 24 name field
 * limited to 16 characters and filled with the given name.
 */
#include "controls/dialogs/RenameCnt.h"
#include "controls/look/Fonts.h"

RenameCnt::RenameCnt (int x, int y, const juce::String& name)
{
    // The final true applies these bounds inside the 180 x 50 box.
    okButton.setButtonBounds (130, 26, 50, 18, true);
    cancelButton.setButtonBounds (0, 26, 50, 18, true);

    nameEditor.setFont (Fonts::arial (14.0f));
    nameEditor.setMultiLine (false);
    nameEditor.setReturnKeyStartsNewLine (false);
    nameEditor.setReadOnly (false);
    nameEditor.setScrollbarsShown (false);
    nameEditor.setCaretVisible (true);
    nameEditor.setPopupMenuEnabled (true);
    // With select-all on focus, typing replaces the whole old name at once.
    nameEditor.setSelectAllWhenFocused (true);
    nameEditor.setColour (juce::TextEditor::highlightColourId, juce::Colour (0x40FFFFFF));
    nameEditor.setBounds (0, 0, 180, 24);
    nameEditor.setInputRestrictions (maxNameLength);
    // the input limit does not apply to text set in code
    nameEditor.setText (name.substring (0, maxNameLength), true);

    addAndMakeVisible (okButton);
    addAndMakeVisible (cancelButton);
    addAndMakeVisible (nameEditor);
    setBounds (x, y, 180, 50);
}

void RenameCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF221414));
}
