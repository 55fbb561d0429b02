/*
 * A single-line editor that passes Up, Down and Escape on by reporting them as not handled.
 */
#include "controls/dialogs/NameField.h"

NameField::NameField()
{
    setMultiLine (false);
}

bool NameField::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::upKey) || key.isKeyCode (juce::KeyPress::downKey)
        || key.isKeyCode (juce::KeyPress::escapeKey))
        return false;

    return juce::TextEditor::keyPressed (key);
}
