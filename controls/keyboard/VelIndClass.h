#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The keyboard's velocity bar: shows and sets keyboardVelocity (0-127; at 5 or
// less the keys take their velocity from where they are pressed).
class VelIndClass : public juce::Component
{
public:
    explicit VelIndClass (MidiCntrState* deviceModel);

    // Clamped to 0-127; a new value is stored in the preferences and shown.
    void setValue (int v);
    int getValue() const noexcept        { return value; }

    void setScale (float s);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    static constexpr int baseX = 35, baseY = 38, baseWidth = 120, baseHeight = 70;

    // The caption over the bar ends before the pitch wheel, which lies 75
    // unscaled pixels to the right of the bar's left edge and over the bar.
    static constexpr const char* caption = "Note Velocity";
    static constexpr int captionRoomWidth = 74;
    static constexpr float captionSquash = 0.7f;   // the narrowest the letters are drawn
    int captionRoom() const;
    juce::Font captionFont() const;

private:
    MidiCntrState* device;
    bool dragging = false;
    float scale = 1.0f;
    int value = -1;
    juce::Image valueBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelIndClass)
};
