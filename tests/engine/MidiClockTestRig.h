/*
 * Builds host playhead blocks with chainable setters and renders each one through
 * MidiClockOutput::renderBlock into a new MidiBuffer. The output is turned into comparable Event
 * records, which can be split into F8 clocks and transport messages. A default Block is 1000
 * samples, stopped at position 0, at 120 BPM and 48 kHz. PrintTo lets gtest print failing events
 * as a sample offset followed by hex bytes.
 */
#pragma once

#include "engine/processor/MidiClockOutput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Blocks of host time for MidiClockOutput and the messages it renders for them.
namespace clocktest
{
    struct Block
    {
        double ppq = 0.0;
        bool playing = false;
        bool recording = false;
        int numSamples = 1000;
        double bpm = 120.0;
        double sampleRate = 48000.0;
        double loopEnd = 0.0;   // the host loops from 0 to here when above 0

        // Each setter returns a changed copy, so calls chain on the temporaries from stoppedAt and
        // the other makers.
        Block rate (double newRate) const       { auto b = *this; b.sampleRate = newRate; return b; }
        Block tempo (double newBpm) const       { auto b = *this; b.bpm = newBpm; return b; }
        Block loopTo (double end) const         { auto b = *this; b.loopEnd = end; return b; }
    };

    inline Block stoppedAt (double ppq)                    { Block b; b.ppq = ppq; return b; }
    inline Block playingAt (double ppq, int numSamples)    { auto b = stoppedAt (ppq); b.playing = true; b.numSamples = numSamples; return b; }
    // Only the recording flag is set, with playing left false, so the clock has to treat recording
    // alone as running.
    inline Block recordingAt (double ppq, int numSamples)  { auto b = stoppedAt (ppq); b.recording = true; b.numSamples = numSamples; return b; }

    // numSamples and sampleRate are not part of the position; render passes them to renderBlock
    // separately.
    inline juce::AudioPlayHead::CurrentPositionInfo positionOf (const Block& block)
    {
        juce::AudioPlayHead::CurrentPositionInfo position;
        position.bpm = block.bpm;
        position.ppqPosition = block.ppq;
        position.isPlaying = block.playing;
        position.isRecording = block.recording;
        // Looping is on only when loopEnd is above 0, and the loop always starts at 0.
        position.isLooping = block.loopEnd > 0.0;
        position.ppqLoopStart = 0.0;
        position.ppqLoopEnd = block.loopEnd;
        return position;
    }

    // sample is the offset inside the rendered block, and bytes is the raw message.
    struct Event
    {
        int sample;
        std::vector<juce::uint8> bytes;

        bool operator== (const Event& other) const   { return sample == other.sample && bytes == other.bytes; }
    };

    // gtest finds this by argument-dependent lookup because it sits in the same namespace as
    // Event.
    inline void PrintTo (const Event& event, std::ostream* out)
    {
        *out << "@" << event.sample << ":";

        for (auto byte : event.bytes)
            *out << " " << juce::String::toHexString ((int) byte).toStdString();
    }

    // 0xfc is MIDI Stop and 0xfb is Continue.
    inline Event stopAt (int sample)                        { return { sample, { 0xfc } }; }
    inline Event continueAt (int sample)                    { return { sample, { 0xfb } }; }
    // F2 carries a count of sixteenths in two 7-bit bytes, low first; for example 300 is (0x2c,
    // 0x02) because 2 * 128 + 44 = 300. The expected position always sits at sample 0.
    inline Event songPosition (juce::uint8 ll, juce::uint8 mm)  { return { 0, { 0xf2, ll, mm } }; }

    inline std::vector<Event> eventsOf (const juce::MidiBuffer& buffer)
    {
        std::vector<Event> events;

        for (const auto metadata : buffer)
            events.push_back ({ metadata.samplePosition,
                                std::vector<juce::uint8> (metadata.data, metadata.data + metadata.numBytes) });

        return events;
    }

    // Each call uses a new buffer, so the result holds only this block's messages.
    inline std::vector<Event> render (MidiClockOutput& clock, const Block& block)
    {
        juce::MidiBuffer buffer;
        clock.renderBlock (positionOf (block), &buffer, block.numSamples, block.sampleRate);
        return eventsOf (buffer);
    }

    // Renders every block and returns what the last one produced.
    inline std::vector<Event> renderAll (MidiClockOutput& clock, const std::vector<Block>& blocks)
    {
        // The clock keeps its state across blocks, and only the final block's events are kept.
        std::vector<Event> last;

        for (const auto& block : blocks)
            last = render (clock, block);

        return last;
    }

    inline bool isClock (const Event& event)
    {
        return event.bytes.size() == 1 && event.bytes[0] == 0xf8;
    }

    inline std::vector<Event> transportOf (const std::vector<Event>& events)
    {
        std::vector<Event> transport;

        for (const auto& event : events)
            if (! isClock (event))
                transport.push_back (event);

        return transport;
    }

    inline std::vector<int> clockSamplesOf (const std::vector<Event>& events)
    {
        std::vector<int> samples;

        for (const auto& event : events)
            if (isClock (event))
                samples.push_back (event.sample);

        return samples;
    }

    // For example, (600, 1000, 8000) gives 600, 1600 and so on up to 7600, stopping before
    // numSamples.
    inline std::vector<int> everyClock (int first, int spacing, int numSamples)
    {
        std::vector<int> samples;

        for (auto sample = first; sample < numSamples; sample += spacing)
            samples.push_back (sample);

        return samples;
    }
}
