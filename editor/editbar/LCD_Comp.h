#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "editor/editbar/LcdText.h"

class VoxletAudioProcessor;

// The LCD-style program display: location, name and category. On the edit bar
// (finder mode) any press asks for the program finder; on the write dialog a
// press on a line leaves its code (LcdText::LcdCode) and sends a change message.
class LCD_Comp : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    LCD_Comp (VoxletAudioProcessor* owner, bool finderMode);

    void setAll (int group, int program, int category, const juce::String& name,
                 const juce::String& categoryText, const juce::String& flagText1, const juce::String& flagText2);
    void setCategory (int category, const juce::String& categoryText);
    static juce::String formatProgramLocation (int group, int program);

    int getCode() const noexcept                        { return code; }
    bool isFinderMode() const noexcept                  { return finderMode; }
    int getGroup() const noexcept                       { return group; }
    int getProgram() const noexcept                     { return program; }
    int getCategory() const noexcept                    { return category; }
    const juce::String& getNameText() const noexcept    { return name; }
    const juce::String& getCategoryText() const noexcept { return categoryText; }
    const juce::String& getLocationText() const noexcept { return locationText; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;

    static constexpr int width = 200, height = 48;

private:
    VoxletAudioProcessor* owner;
    int code = 0;
    juce::String name;
    int program = 0, group = 0, category = 0;
    juce::String categoryText, locationText, flagText1, flagText2;
    const bool finderMode;
    juce::Image background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LCD_Comp)
};
