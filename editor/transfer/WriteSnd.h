#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/buttons/stsbutListener.h"
#include "controls/grid/GridListener.h"

class VoxletAudioProcessor;
class StsBut;
class StsGrid;
class LCD_Comp;

// The write dialog: where on the instrument the current program goes.
class WriteSnd : public juce::Component,
                 public stsbutListener,
                 public GridListener
{
public:
    WriteSnd (VoxletAudioProcessor* owner, int group, int program, const juce::String& name, int category);
    ~WriteSnd() override;

    void layoutWriteDialog (int width, int height);
    void padProgramName (const juce::String& text);

    StsGrid& getGrid() const noexcept              { return *grid; }
    StsBut& getWriteButton() const noexcept        { return *writeButton; }
    StsBut& getCancelButton() const noexcept       { return *cancelButton; }
    LCD_Comp& getProgramDisplay() const noexcept   { return *programDisplay; }
    const juce::String& getName() const noexcept   { return name; }

    void stsButClicked (StsBut*, int) override {}
    void gridEvent (StsGrid*) override {}

private:
    VoxletAudioProcessor* owner;
    std::unique_ptr<StsGrid> grid;
    std::unique_ptr<StsBut> writeButton, cancelButton;
    std::unique_ptr<LCD_Comp> programDisplay;
    juce::String name;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteSnd)
};
