#pragma once

#include "MidiPortsTestSupport.h"
#include "engine/device/MidiCntrState.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/SettingsFolder.h"

#include <map>
#include <set>

// FILTER CUTOFF: parameter number and edit-buffer byte, range 0-120.
constexpr int cutoff = 17;

// Clears the settings folder before the objects declared after it are built.
struct ClearedSettings
{
    ClearedSettings()   { TestSettings::clear(); }
};

inline Bytes controller (int channel, int number, int value)
{
    return { (juce::uint8) (0xb0 + channel - 1), (juce::uint8) number, (juce::uint8) value };
}

// The four controllers that name an NRPN number and set its value.
inline std::vector<Bytes> fullNrpn (int channel, int number, int value)
{
    return { controller (channel, 99, number >> 7), controller (channel, 98, number & 0x7f),
             controller (channel, 6, value >> 7),   controller (channel, 38, value & 0x7f) };
}

inline std::vector<Bytes> lastOf (const std::vector<Bytes>& messages, size_t n)
{
    return { messages.end() - (std::ptrdiff_t) juce::jmin (n, messages.size()), messages.end() };
}

inline void receiveFromInstrument (MidiCntrState& model, const juce::MidiMessage& message)
{
    model.handleIncomingMidiMessage (nullptr, message);
}

inline void receiveNrpn (MidiCntrState& model, int number, int value)
{
    receiveFromInstrument (model, juce::MidiMessage::controllerEvent (1, 99, number >> 7));
    receiveFromInstrument (model, juce::MidiMessage::controllerEvent (1, 98, number & 0x7f));
    receiveFromInstrument (model, juce::MidiMessage::controllerEvent (1, 6, value >> 7));
    receiveFromInstrument (model, juce::MidiMessage::controllerEvent (1, 38, value & 0x7f));
}

// What the instrument makes of the NRPN controllers on the wire: the values each
// number received (on CC 38), in order, and the numbers any CC 6 landed on.
struct InstrumentNrpnView
{
    std::map<int, std::vector<int>> values;
    std::set<int> touchedByValueMsb;

    explicit InstrumentNrpnView (const std::vector<Bytes>& wire)
    {
        int numberMsb = 0x7f, numberLsb = 0x7f, valueMsb = 0;

        for (const auto& m : wire)
        {
            if (m.size() != 3 || (m[0] & 0xf0) != 0xb0)
                continue;

            const auto number = numberMsb * 128 + numberLsb;

            switch (m[1])
            {
                case 99: numberMsb = m[2]; break;
                case 98: numberLsb = m[2]; break;
                case 6:  valueMsb = m[2]; touchedByValueMsb.insert (number); break;
                case 38: values[number].push_back (valueMsb * 128 + m[2]); break;
                default: break;
            }
        }
    }
};

// A virtual instrument output that the device model under test opens.
class LinkedDeviceTest : public ::testing::Test
{
protected:
    static constexpr const char* outputName = "Dorizar Test Out";

    LinkedDeviceTest()
    {
        devices.addOutput (outputName, wire.receiver());
    }

    void openOutput (MidiCntrState& model, const juce::String& name = outputName)
    {
        model.selectOutputPort (availablePosition (false, name));
        ASSERT_TRUE (model.midiPorts->isOutputOpen());
    }

    // Everything the model sent to the instrument so far; nothing may still be
    // waiting for a latency delay.
    std::vector<Bytes> sentBy (MidiCntrState& model)
    {
        return takeSentThrough (*model.midiPorts, wire);
    }

    ClearedSettings settings;
    ReceivedMidi wire;
    VirtualMidiDevices devices;    // declared before any model: outputs close before devices go
};

// A processor whose device model has the virtual output open.
class LinkedProcessorTest : public LinkedDeviceTest
{
protected:
    LinkedProcessorTest()
    {
        openOutput (model());
        model().takeStateCodes();
    }

    MidiCntrState& model()   { return processor.deviceModel; }
    std::vector<Bytes> sent()   { return sentBy (model()); }

    VoxletAudioProcessor processor;
};

// The host's view: parameter values and gestures the processor reports.
class RecordingHost : public juce::AudioProcessorListener
{
public:
    enum Kind { changed, gestureBegin, gestureEnd };

    struct Event
    {
        Kind kind;
        int index;
        float value;
        double timeMs;

        bool operator== (const Event& other) const
        {
            return kind == other.kind && index == other.index && (kind != changed || value == other.value);
        }
    };

    explicit RecordingHost (juce::AudioProcessor& p) : processor (&p)   { p.addListener (this); }

    ~RecordingHost() override
    {
        if (processor != nullptr)
            processor->removeListener (this);
    }

    // Stays registered, to hear what the processor says while it is destroyed.
    void detach()   { processor = nullptr; }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float newValue) override
    {
        add ({ changed, index, newValue, 0.0 });
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        add ({ gestureBegin, index, 0.0f, 0.0 });
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        add ({ gestureEnd, index, 0.0f, 0.0 });
    }

    std::vector<Event> events() const
    {
        const std::lock_guard<std::mutex> sl (lock);
        return recorded;
    }

    void clear()
    {
        const std::lock_guard<std::mutex> sl (lock);
        recorded.clear();
    }

    int count (Kind kind, int index) const
    {
        int n = 0;

        for (const auto& e : events())
            n += (e.kind == kind && e.index == index) ? 1 : 0;

        return n;
    }

private:
    void add (Event e)
    {
        e.timeMs = juce::Time::getMillisecondCounterHiRes();
        const std::lock_guard<std::mutex> sl (lock);
        recorded.push_back (e);
    }

    juce::AudioProcessor* processor;
    mutable std::mutex lock;
    std::vector<Event> recorded;
};
