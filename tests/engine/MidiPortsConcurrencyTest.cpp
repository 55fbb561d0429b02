#include "MidiPortsTestSupport.h"
#include <mutex>
#include <thread>

namespace
{
// Runs a loop on its own thread until stopped.
class LoopThread
{
public:
    explicit LoopThread (std::function<void()> body)
        : thread ([this, b = std::move (body)] { while (! stopFlag.load()) b(); }) {}

    ~LoopThread()    { stop(); }

    void stop()
    {
        stopFlag = true;

        if (thread.joinable())
            thread.join();
    }

private:
    std::atomic<bool> stopFlag { false };
    std::thread thread;
};

juce::MemoryBlock sysExBlock (int size)
{
    juce::MemoryBlock block ((size_t) size, true);
    block[0] = (char) 0xf0;
    block[(size_t) size - 1] = (char) 0xf7;
    return block;
}

// Sends from the input thread, as the device model's bulk receive does, and
// notes any message that arrives after the input was closed.
class SendingCallback : public juce::MidiInputCallback
{
public:
    explicit SendingCallback (MIDI_PORTS_Control& p) : ports (p) {}

    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override
    {
        if (inputClosed.load())
            ++arrivedAfterClose;

        ++arrived;
        ports.sendControlChange (1, 20, 1);
    }

    MIDI_PORTS_Control& ports;
    std::atomic<bool> inputClosed { true };
    std::atomic<int> arrived { 0 }, arrivedAfterClose { 0 };
};
}

TEST (MidiPortsConcurrency, SendsFromOtherThreadsWhileTheMessageThreadOpensAndCloses)
{
    const juce::StringArray outputNames { "Stress Out A", "Stress Out B", "Stress Out C" };
    std::atomic<int> delivered { 0 };
    const auto countDelivered = [&delivered] (const juce::MidiMessage&) { ++delivered; };

    VirtualMidiDevices devices;

    for (auto& name : outputNames)
        devices.addOutput (name, countDelivered);

    devices.addInput ("Stress In");

    MIDI_PORTS_Control ports;
    SendingCallback callback (ports);
    const auto note = juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100);

    {
        LoopThread audio ([&]
        {
            juce::MidiBuffer block;
            block.addEvent (juce::MidiMessage::midiClock(), 0);
            block.addEvent (juce::MidiMessage::midiClock(), 64);
            ports.sendBlockDelayed (block, 2, 48000.0);
            ports.sendMessageDelayed (note, 10, 2, 48000.0);
            ports.sendControlChange (1, 7, 100);
            ports.sendNoteOn (1, 60, 100);
            ports.sendPitchBend (1, 8192);
        });

        LoopThread sysEx ([&]
        {
            ports.sendSysEx (sysExBlock (8));     // small enough to stay inside the message
            ports.sendSysEx (sysExBlock (300));
            juce::Thread::sleep (1);
        });

        LoopThread input ([&]
        {
            devices.pushMessage ("Stress In", note);
            juce::Thread::yield();
        });

        const auto end = juce::Time::getMillisecondCounter() + 1500;

        for (int i = 0; juce::Time::getMillisecondCounter() < end; ++i)
        {
            ports.refreshDeviceList (false);
            ports.openOutput (entryIndex (ports.outputs, outputNames[i % outputNames.size()]));

            // Moves a closed output to the end of the list, shifting what follows it.
            for (auto& name : outputNames)
            {
                if (! devices.isOutputOpen (name))
                {
                    devices.removeOutput (name);
                    devices.addOutput (name, countDelivered);
                    break;
                }
            }

            ports.refreshDeviceList (false);

            int openOutputs = 0;

            for (auto& name : outputNames)
                openOutputs += devices.isOutputOpen (name) ? 1 : 0;

            ASSERT_LE (openOutputs, 1);
            ASSERT_EQ (ports.isOutputOpen(), openOutputs == 1);

            if (i % 3 == 0)
                ports.closePort (false, ports.outputIndex);

            ports.refreshDeviceList (true);
            callback.inputClosed = false;
            ports.openInput (entryIndex (ports.inputs, "Stress In"), &callback);

            // Mostly closed again at once; now and then (and until the first
            // one) open until a message arrives, so a slow machine sees some.
            if (i % 8 == 0 || callback.arrived.load() == 0)
            {
                const auto arrivedBefore = callback.arrived.load();
                const auto openUntil = juce::Time::getMillisecondCounter() + 100;

                while (callback.arrived.load() == arrivedBefore && juce::Time::getMillisecondCounter() < openUntil)
                    juce::Thread::sleep (1);
            }
            else
            {
                juce::Thread::yield();
            }

            ports.closePort (true, ports.inputIndex);
            callback.inputClosed = true;
            ASSERT_FALSE (devices.isInputOpen ("Stress In"));
        }

        audio.stop();
        sysEx.stop();
        input.stop();
    }

    EXPECT_EQ (callback.arrivedAfterClose.load(), 0);
    EXPECT_GT (callback.arrived.load(), 0);
    EXPECT_GT (delivered.load(), 0);
}

// A long SysEx writes straight to a device that may be slow; senders on other
// threads must not wait for it, what they send meanwhile follows it with none
// of it lost, and closing waits until it is written whole. The device takes
// each piece only once the test lets it go.
TEST (MidiPortsConcurrency, SlowLongSysExHoldsUpNeitherSendersNorItsOwnDevice)
{
    std::atomic<int> pieces { 0 };
    std::atomic<bool> writing { false };
    juce::WaitableEvent deviceGoes { true };     // stays open once signalled
    std::mutex arrivalsLock;
    std::vector<bool> arrivals;                  // true: a piece of the SysEx, false: a short message

    const auto arrived = [&]
    {
        const std::lock_guard<std::mutex> sl (arrivalsLock);
        return arrivals;
    };

    VirtualMidiDevices devices;
    devices.addOutput ("Slow Out", [&] (const juce::MidiMessage& message)
    {
        const bool isPiece = message.getRawDataSize() >= 50;

        if (isPiece)
        {
            writing = true;
            deviceGoes.wait (5000);     // a sender that waits for the device fails, never hangs
            ++pieces;
        }

        const std::lock_guard<std::mutex> sl (arrivalsLock);
        arrivals.push_back (isPiece);
    });

    MIDI_PORTS_Control ports;
    ports.refreshDeviceList (false);
    ASSERT_TRUE (ports.openOutput (entryIndex (ports.outputs, "Slow Out")));

    std::thread sysEx ([&] { ports.sendSysEx (sysExBlock (600)); });

    while (! writing.load())
        juce::Thread::sleep (1);

    double longestSend = 0.0;

    for (int i = 0; i < 20; ++i)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();
        ports.sendControlChange (1, 7, i);
        ports.sendBlockDelayed (juce::MidiBuffer (juce::MidiMessage::midiClock()), 0, 44100.0);
        longestSend = juce::jmax (longestSend, juce::Time::getMillisecondCounterHiRes() - start);
    }

    EXPECT_LT (longestSend, 50.0);
    EXPECT_EQ (pieces.load(), 0) << "the device still holds the first piece";

    deviceGoes.signal();
    sysEx.join();
    EXPECT_EQ (pieces.load(), 3);

    auto expected = std::vector<bool> (3, true);
    expected.resize (3 + 40, false);
    const auto end = juce::Time::getMillisecondCounter() + 5000;

    while (arrived().size() < expected.size() && juce::Time::getMillisecondCounter() < end)
        juce::Thread::sleep (1);

    EXPECT_EQ (arrived(), expected) << "the pieces, then all 20 controllers and 20 clocks";

    // Closing while a second long SysEx is being written waits for its end.
    deviceGoes.reset();
    writing = false;
    std::thread second ([&] { ports.sendSysEx (sysExBlock (600)); });

    while (! writing.load())
        juce::Thread::sleep (1);

    std::atomic<bool> closing { false };
    std::thread letGo ([&]
    {
        while (! closing.load())
            juce::Thread::sleep (1);

        juce::Thread::sleep (30);       // time for the close to reach the device
        deviceGoes.signal();
    });

    closing = true;
    ports.closePort (false, ports.outputIndex);
    EXPECT_EQ (pieces.load(), 6);
    EXPECT_FALSE (ports.isOutputOpen());

    letGo.join();
    second.join();
}
