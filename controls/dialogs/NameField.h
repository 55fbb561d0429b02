#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A one-line text editor for a program name. It keeps the keys that edit the
// text; Up, Down and Escape, which mean nothing on one line, go on to the
// window's key handling, so they act there while the user types a name.
class NameField : public juce::TextEditor
{
public:
    NameField();

    bool keyPressed (const juce::KeyPress& key) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameField)
};
