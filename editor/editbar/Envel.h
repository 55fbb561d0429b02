#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class StsResor;

// One envelope graph (filter or amplifier): four stage values drawn as a curve
// whose corners can be dragged.
class Envel : public juce::Component,
              public juce::ChangeBroadcaster,
              public juce::Timer
{
public:
    explicit Envel (StsResor& imageSet);

    void computeEnvelopeShape();

    void timerCallback() override {}

    int code = 0;
    float attack = 30.0f, decay = 30.0f, sustain = 30.0f, release = 30.0f;
    int section = 12;

private:
    StsResor& images;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Envel)
};
