#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/buttons/StsBut.h"
#include "controls/labels/StsLabel.h"
#include "editor/toolbar/AppSetBarBut.h"

class VoxletAudioProcessor;

// The 24-pixel strip at the top of the editor: the menu button, the nine
// command buttons and the MIDI channel label. Narrower than rowWidth, the
// whole row is drawn smaller so that every command stays in the window.
class AppBar : public juce::Component
{
public:
    AppBar (int height, VoxletAudioProcessor* processor);

    void paint (juce::Graphics& g) override;
    void resized() override;

    AppSetBarBut& getMenuButton() noexcept           { return menuButton; }
    StsLabel& getChannelLabel() noexcept             { return channelLabel; }
    const juce::OwnedArray<StsBut>& getCommandButtons() const noexcept { return commandButtons; }
    bool isCommandButton (const StsBut* button) const { return commandButtons.contains (button); }

    static constexpr int buttonRowStart = 40, buttonPitch = 54;
    static constexpr int buttonRowEnd = buttonRowStart + buttonPitch * 9;   // 526
    static constexpr int rowWidth = buttonRowEnd + 18 + 70 + 4;              // to the channel label's end, and a margin

private:
    VoxletAudioProcessor* processor;
    int barHeight;
    AppSetBarBut menuButton;
    juce::OwnedArray<StsBut> commandButtons;
    StsLabel channelLabel;
    juce::Image background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppBar)
};
