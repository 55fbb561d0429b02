#include "editor/settings/MIDI_Sync.h"
#include "controls/look/Fonts.h"

juce::String sampleRateName (int code)
{
    static constexpr const char* names[] = { "44100 Hz", "48000 Hz", "88200 Hz", "96000 Hz", "176400 Hz", "192000 Hz" };

    if (! juce::isPositiveAndBelow (code, (int) std::size (names)))
        return {};

    return names[code];
}

MIDI_Sync::MIDI_Sync()
{
    rateLabel.setTextAndFont ({}, "Arial", 12.0f);
    rateLabel.setBounds (76, 30, 60, 14);
    addAndMakeVisible (rateLabel);

    delayCaption.setText ("Delay:", juce::dontSendNotification);
    delayCaption.setFont (Fonts::arial (12.0f));
    delayCaption.setColour (juce::Label::textColourId, juce::Colour (0xfff3f3f3));
    delayCaption.setJustificationType (juce::Justification::centredLeft);
    delayCaption.setBounds (26, 48, 150, 24);
    addAndMakeVisible (delayCaption);

    delaySlider.setBounds (76, 50, 200, 18);
    addAndMakeVisible (delaySlider);

    delaySlider.addChangeListener (this);
    rateLabel.addChangeListener (this);
    setSize (400, 200);
}

void MIDI_Sync::setLatencyValues (int mode, int rateCode, const juce::Array<int>& delayValues)
{
    latencyMode = mode;

    for (int i = 0; i < numDelays; ++i)
        delays[(size_t) i] = delayValues[i];

    rateLabel.setText (sampleRateName (rateCode));
    rateIndex = rateCode;
    delaySlider.setValue (juce::isPositiveAndBelow (rateIndex, numDelays) ? delays[(size_t) rateIndex] : 0);
}

juce::Array<int> MIDI_Sync::getDelays() const
{
    juce::Array<int> values;

    for (auto d : delays)
        values.add (d);

    return values;
}

void MIDI_Sync::paint (juce::Graphics& g)
{
    g.setFont (Fonts::arial (12.0f));
    g.setColour (juce::Colour (0xfff3f3f3));
    g.drawSingleLineText ("Latency settings:", 20, 14);
    g.drawSingleLineText ("S.Rate: ", 30, 41);
}

void MIDI_Sync::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &delaySlider || ! juce::isPositiveAndBelow (rateIndex, numDelays))
        return;

    delays[(size_t) rateIndex] = delaySlider.getValue();
    sendChangeMessage();
}
