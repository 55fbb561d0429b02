/*
 * Declares the program display component. It stores a group, program, category, name and category
 * text, and gives them back through getters; the owner and finderMode are only stored at
 * construction.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;

// The LCD-style program display: location, name and category.
class LCD_Comp : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    LCD_Comp (VoxletAudioProcessor* owner, bool finderMode);

    void setAll (int group, int program, int category, const juce::String& name,
                 const juce::String& categoryText, const juce::String& flagText1, const juce::String& flagText2);
    // Changes only the category and its text; the location and name stay as they are.
    void setCategory (int category, const juce::String& categoryText);
    // Static, so it needs no display: it gives "g:p" from the raw numbers, not the "U: 1  1  1"
    // form of LcdText::formatProgramLocation.
    static juce::String formatProgramLocation (int group, int program);

    int getCode() const noexcept                    { return code; }
    int getGroup() const noexcept                   { return group; }
    int getProgram() const noexcept                 { return program; }
    int getCategory() const noexcept                { return category; }
    const juce::String& getNameText() const noexcept { return nameText; }

private:
    VoxletAudioProcessor* owner;
    bool finderMode;
    int code = 0, group = 0, program = 0, category = 0;
    juce::String nameText, categoryText, locationText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LCD_Comp)
};
