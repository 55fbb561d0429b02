#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The about box: the instrument's picture and the version; any click closes it.
class AboutPanel : public juce::Component,
                   public juce::ChangeBroadcaster,
                   public juce::Timer
{
public:
    AboutPanel (const juce::String& versionText, int closeTimeMs, int modelValue);

    // Covers (0, 0, w, h) with its content box centred across and at a third down.
    void placeInEditor (int w, int h);

    bool isCloseTimerRunning() const noexcept  { return closeTimerRunning; }

    void timerCallback() override {}

private:
    juce::String version;
    bool closeTimerRunning = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
