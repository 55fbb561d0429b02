#pragma once

#include "controls/buttons/StsBut.h"
#include "editor/editbar/EnvPanel.h"
#include "editor/editbar/LCD_Comp.h"

class VoxletAudioProcessor;

// The strip under the front panel: the program display, the instrument's model
// badge and the "ENVELOPES" button, which the owner hears to show or hide the
// envelope panel.
class EditBar : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    explicit EditBar (VoxletAudioProcessor* owner);
    ~EditBar() override;

    // The display shows the current group, program, name and category.
    void refreshDisplay();

    // Where the model badge goes: right-aligned 20 px from the edge, but never
    // past the bar's right edge. Its picture may reach over what lies left of
    // it, its name (the inked part) never over the open envelope panel or the
    // display: with too little room it is drawn smaller, and below half size
    // not at all (empty bounds).
    juce::Rectangle<int> modelBadgeBounds() const;
    juce::Rectangle<int> modelBadgeInkBounds() const;

    LCD_Comp* getDisplay() noexcept          { return &display; }
    StsBut* getEnvelopesButton() noexcept    { return &envelopesButton; }
    EnvPanel* getEnvPanel() noexcept         { return &envelopePanel; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int envelopesButtonId = 818;
    static constexpr int barHeight = 100;
    static constexpr int badgeWidth = 300, badgeHeight = 60;

    VoxletAudioProcessor* owner;
    juce::Image panelStrip;
    StsBut envelopesButton { "ENVELOPES", envelopesButtonId, StsBut::framedStyle };
    LCD_Comp display;
    juce::Image modelBadge;
    int badgeInkLeft = 0;          // the badge picture's first column with ink
    EnvPanel envelopePanel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditBar)
};
