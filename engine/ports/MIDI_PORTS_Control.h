#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "engine/ports/MidiDeviceSeam.h"

// One available MIDI device, with its opened input or output while open.
class MidiDeviceListEntry : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<MidiDeviceListEntry>;

    explicit MidiDeviceListEntry (const juce::MidiDeviceInfo& info)
        : name (info.name), identifier (info.identifier) {}

    ~MidiDeviceListEntry() override
    {
        if (input != nullptr)
            input->stop();
    }

    bool matches (const juce::MidiDeviceInfo& info) const
    {
        return name == info.name && identifier == info.identifier;
    }

    juce::String name;
    juce::String identifier;
    std::unique_ptr<MidiInputPort> input;
    std::unique_ptr<MidiOutputPort> output;
};

// The lists of available devices, the one open input and output, and every
// send towards the instrument. Every send does nothing while no output is open.
//
// The open input and output are tracked by their entries, so a rescan that
// moves or removes list positions never makes a close reach another device.
// Senders on any thread reach the open output only under senderLock, held just
// long enough to queue their messages; opening and closing swap the output
// under that lock and destroy the old one after releasing it. A long SysEx
// writes directly to the device for seconds, so it holds only outputLifetimeLock,
// which closing also takes: the device cannot go away under it, while senders
// keep queueing without waiting.
class MIDI_PORTS_Control : public juce::Component,
                           private juce::Timer
{
public:
    MIDI_PORTS_Control();
    ~MIDI_PORTS_Control() override;

    // Device lists (message thread).
    void refreshInputNames();
    void refreshOutputNames();
    bool deviceListDiffers (const juce::Array<juce::MidiDeviceInfo>& devices, bool isInput) const;
    void refreshDeviceList (bool isInput);
    int indexOfIdentifier (bool isInput, const juce::String& identifier) const;

    // Closes the open input or output, wherever its entry now lies in the list;
    // an index below 0 means the caller has nothing open and nothing happens.
    void closePort (bool isInput, int index);

    // Opening entry index of a list (message thread), after closing the port of
    // that direction that is open; true when it opened.
    bool openInput (int index, juce::MidiInputCallback* callback);
    bool openOutput (int index);

    // Sends (any thread).
    void sendProgramChange (int channel, int program);
    void sendControlChange (int channel, int controller, int value);
    void sendPolyPressure (int channel, int note, int value);
    void sendChannelPressure (int channel, int value);
    void sendPitchBend (int channel, int value);
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    void sendBlockNow (const juce::MidiBuffer& buffer);
    void sendBlockDelayed (const juce::MidiBuffer& buffer, int delayMs, double sampleRate);
    void sendMessageDelayed (const juce::MidiMessage& message, int position, int delayMs, double sampleRate);
    void sendBlockAt (const juce::MidiBuffer& buffer, double startMs, double sampleRate);
    void sendSysEx (const juce::MemoryBlock& block);

    static constexpr int smallSysExChunk = 256;
    static constexpr int largeSysExChunk = 6000;
    int sysExChunkSize() const noexcept    { return largeSysEx.load() != 0 ? largeSysExChunk : smallSysExChunk; }

    // What every send is stamped against: the framework's millisecond counter,
    // the clock its output threads compare with. One clock for all sends keeps
    // messages sent one after the other in that order on the wire.
    static double nowMs() noexcept         { return (double) juce::Time::getMillisecondCounter(); }

    bool isOutputOpen() const noexcept     { return outputOpen.load(); }
    bool isInputOpen() const noexcept      { return inputOpen.load(); }

    int outputIndex = -1;
    int inputIndex = -1;
    juce::ReferenceCountedArray<MidiDeviceListEntry> inputs, outputs;
    juce::StringArray inputNames, outputNames;
    std::atomic<bool> inputOpen { false }, outputOpen { false };
    std::atomic<int> largeSysEx { 0 };

private:
    void timerCallback() override;

    void closeInput();
    void closeOutput();
    void followOpenEntry (bool isInput);
    void queueBlock (const juce::MidiBuffer& buffer, double startMs, double positionsPerSecond);
    void sendShortMessage (const juce::MidiMessage& message);
    void writeSysExInPieces (const juce::uint8* data, int size, int chunk);

    MidiDeviceListEntry::Ptr openInputEntry, openOutputEntry;

    juce::CriticalSection outputLifetimeLock;
    juce::CriticalSection senderLock;
    MidiOutputPort* sendingOutput = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_PORTS_Control)
};
