#pragma once

#include "controls/buttons/SwitchLEDListener.h"
#include "controls/common/ControlListenerList.h"

// An LED toggle with its label to the right. A press on the LED (x up to 19)
// toggles it, sends a change message and tells the SwitchLEDListeners.
class SwitchLED : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    SwitchLED (const juce::String& label, float fontSize);

    bool isOn() const noexcept { return on; }
    void setOn (bool shouldBeOn);   // no message

    void addListener (SwitchLEDListener* listener);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;

    static constexpr int offFrameX = 0, onFrameX = 15;

private:
    juce::String label;
    bool on = false;
    juce::Colour labelColour { 0xFFFEFEFE };
    float fontSize = 12.0f;
    juce::Image ledPicture;
    ControlListenerList<SwitchLEDListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwitchLED)
};
