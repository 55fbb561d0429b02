#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;

// The three-digit location display of the front panel: group (1-5, user and
// factory alike), bank (1-5) and program (1-8) of the current program, read
// from the processor's device model. A press sends a change message.
class SevenSeg : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    explicit SevenSeg (VoxletAudioProcessor* owner);

    // Stores the scale and takes the display's place on the front panel.
    void setScale (float scale);
    float getScale() const noexcept { return scale; }

    // The three digits shown for a group 0-9 and a program 0-39 (out-of-range
    // values are clamped).
    static std::array<int, 3> shownDigits (int group, int program);

    // Source y in the digit strip of digit d (1-9).
    static int digitSourceY (int digit) noexcept { return 1 + 35 * digit; }

    std::array<int, 3> currentDigits() const;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    VoxletAudioProcessor* owner;
    float scale = 1.0f;
    juce::Image digitStrip, background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SevenSeg)
};
