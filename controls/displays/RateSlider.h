#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The 200 x 18 slider of the latency dialog: a minus zone (x 0-17) and a plus
// zone (x 183-199) that step the value every 100 ms while held, and a bar
// between them that follows a drag. Range 0-1000; shows "<value> ms".
class RateSlider : public juce::Component,
                   public juce::ChangeBroadcaster,
                   private juce::Timer
{
public:
    RateSlider();
    ~RateSlider() override;

    void setValue (int v);            // clamps and repaints, no message
    void setValueAndNotify (int v);   // the same, then a change message
    int getValue() const noexcept { return (int) value; }
    juce::String valueText() const;   // "<value> ms", as shown

    // Width of the lit part of the bar, and the value a drag to x gives.
    int barWidth() const noexcept;
    int valueAtX (int x) const noexcept;

    bool isMinusHeld() const noexcept { return minusHeld; }
    bool isPlusHeld() const noexcept  { return plusHeld; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override;

    static constexpr int barLeft = 18, barLength = 164;
    static constexpr int stepIntervalMs = 100;

private:
    void timerCallback() override;

    bool minusHeld = false, plusHeld = false, dragging = false;
    float value = 0.0f;
    float maximum = 1000.0f;
    float pixelsPerUnit = (float) barLength / 1000.0f;
    int step = 1;
    int pressX = 0;
    juce::Image picture, litPicture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RateSlider)
};
