#pragma once

#include "controls/buttons/Check_ButListener.h"
#include "controls/common/ControlListenerList.h"

// A small picture check box. Each press toggles it, sends a change message
// and tells the Check_ButListeners. Its parent paints the label through
// paintLabel.
class Check_But : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    Check_But();

    // Label, font size, white label colour and the bounds (20, y, width, 15).
    void setup (const juce::String& label, int y, int width, float fontSize);

    bool isChecked() const noexcept { return checked; }
    void setChecked (bool shouldBeChecked);   // no message
    bool isPressed() const noexcept { return pressed; }

    void addListener (Check_ButListener* listener);

    // Called from the parent's paint with the parent's graphics.
    void paintLabel (juce::Graphics& g);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    bool checked = false;
    juce::Colour labelColour { 0xFF000000 };
    float fontSize = 14.0f;
    juce::String label;
    bool pressed = false;
    juce::Image checkedPicture, uncheckedPicture, pressedPicture;
    ControlListenerList<Check_ButListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Check_But)
};
