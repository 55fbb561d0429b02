#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The toolbar's menu button: three grey bars; every mouse release sends a change
// message, wherever the pointer is.
class AppSetBarBut : public juce::Component,
                     public juce::ChangeBroadcaster,
                     public juce::SettableTooltipClient
{
public:
    AppSetBarBut();

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppSetBarBut)
};
