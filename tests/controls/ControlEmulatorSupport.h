#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "tests/support/InstrumentLink.h"

// What the end-to-end tests of the controls read back from the emulator and the host.
namespace ControlEmulator
{
    using Bytes = std::vector<juce::uint8>;

    // Channel messages the instrument received, in order.
    inline std::vector<Bytes> channelMessages (const DorizarEmulator& instrument)
    {
        std::vector<Bytes> messages;

        for (const auto& e : instrument.received().entriesWhere ([] (const auto& m) { return m.status() >= 0x80 && m.status() < 0xf0; }))
            messages.push_back (e.bytes);

        return messages;
    }

    // Everything the device model queued so far, once the instrument has it.
    inline std::vector<Bytes> sent (InstrumentLink& link)
    {
        if (! link.syncInstrument())
            return { { 0xff } };     // marks a time-out in the comparison

        return channelMessages (link.instrument());
    }

    // Notes the instrument still holds: note-ons without their note-off.
    inline std::set<std::pair<int, int>> hangingNotes (const DorizarEmulator& instrument)
    {
        std::set<std::pair<int, int>> held;

        for (const auto& m : channelMessages (instrument))
        {
            const auto kind = m[0] & 0xf0;
            const std::pair<int, int> channelAndNote { (m[0] & 0x0f) + 1, m[1] };

            if (kind == 0x90 && m[2] > 0)
                held.insert (channelAndNote);
            else if (kind == 0x80 || kind == 0x90)
                held.erase (channelAndNote);
        }

        return held;
    }

    // What the host is told about its parameters, in order.
    struct HostRecorder : juce::AudioProcessorListener
    {
        struct Event { char kind; int index; float value; };     // 'b' gesture begins, 'v' value, 'e' gesture ends

        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float v) override   { add ('v', index, v); }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { add ('b', index); }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override   { add ('e', index); }

        std::vector<Event> take()
        {
            const juce::ScopedLock sl (lock);
            return std::exchange (events, {});
        }

        int count (char kind)
        {
            const juce::ScopedLock sl (lock);
            return (int) std::count_if (events.begin(), events.end(), [kind] (const Event& e) { return e.kind == kind; });
        }

    private:
        void add (char kind, int index, float value = 0.0f)
        {
            const juce::ScopedLock sl (lock);
            events.push_back ({ kind, index, value });
        }

        juce::CriticalSection lock;
        std::vector<Event> events;
    };
}
