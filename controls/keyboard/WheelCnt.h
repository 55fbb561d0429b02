#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The keyboard's pitch wheel (pitch bend, host code 415; back to the centre when
// let go) or modulation wheel (controller 1, host code 160). Values 0-127, one
// per pixel of vertical drag, up raises.
class WheelCnt : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    WheelCnt (MidiCntrState* deviceModel, bool isPitchWheel, juce::Rectangle<float> baseRectangle, int initialValue);

    // Shows v (limited to 0-127); with send, the instrument and the host follow.
    void setValue (int v, bool send);
    int getValue() const noexcept        { return (int) value; }
    int getFrame() const noexcept        { return frame; }
    bool isPitch() const noexcept        { return isPitchWheel; }

    void setScale (float s);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;

    static constexpr int centre = 64;
    static constexpr int lastFrame = 34;

private:
    void send();

    MidiCntrState* device;
    float scale = 1.0f;
    float value = 0.0f;
    int frame = 0;
    float minimum = 0.0f, maximum = 127.0f;
    bool isPitchWheel;
    juce::Rectangle<float> base;
    juce::Image strip;
    int dragStartY = 0, dragStartValue = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelCnt)
};
