#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;
class LCD_Comp;
class EnvPanel;
class StsBut;

// The strip under the edit area: program display, ENVELOPES button, model
// badge and the envelope panel.
class EditBar : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    explicit EditBar (VoxletAudioProcessor* owner);
    ~EditBar() override;

    void refreshDisplay();

    LCD_Comp* getDisplay() const noexcept          { return display.get(); }
    StsBut* getEnvelopesButton() const noexcept    { return envelopesButton.get(); }
    EnvPanel* getEnvPanel() const noexcept         { return envPanel.get(); }

private:
    VoxletAudioProcessor* owner;
    std::unique_ptr<StsBut> envelopesButton;
    std::unique_ptr<LCD_Comp> display;
    std::unique_ptr<EnvPanel> envPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditBar)
};
