#include "engine/processor/MidiClockOutput.h"

MidiClockOutput::MidiClockOutput()
    : clockMessage (juce::MidiMessage::midiClock()),
      continueMessage (juce::MidiMessage::midiContinue()),
      stopMessage (juce::MidiMessage::midiStop()),
      songPositionMessage (juce::MidiMessage::songPositionPointer (0))
{
}

void MidiClockOutput::renderBlock (const juce::AudioPlayHead::CurrentPositionInfo&, juce::MidiBuffer*, int, double)
{
}

void MidiClockOutput::addSongPosition (double quarters, juce::MidiBuffer& buffer)
{
    songPositionMessage = juce::MidiMessage::songPositionPointer ((int) std::ceil (quarters * 4.0));
    buffer.addEvent (songPositionMessage, 0);
}
