/*
 * Tests how MIDI_PORTS_Control sends to an output, using a virtual output whose recorder keeps
 * each message's bytes and arrival time. It checks several things: the bytes each channel-message
 * sender builds, or its refusal to build any; that nothing goes out with no open output; how SysEx
 * is cut into pieces depending on largeSysEx; that a long SysEx drops delayed messages already
 * waiting in the queue; and the timing of delayed blocks, delayed single messages and messages
 * already past their time. The fixture supplies ports, an output opened by name, the recorder
 * received and takeSentSoFar. Each case relies on takeSentSoFar to collect only what arrived since
 * the previous collection.
 */
#include "MidiPortsTestSupport.h"
#include <functional>

namespace
{
struct SendCase
{
    const char* name;
    std::function<void (MIDI_PORTS_Control&)> send;
    // An empty expected value means the sender must send nothing.
    Bytes expected;     // empty: nothing is sent
};

// The table is built once and shared by both the byte check and the test with no output open.
const std::vector<SendCase>& sendCases()
{
    // Channels 0 and 1 both map to status low nibble 0 and channel 16 maps to 0xbf, while 17 and
    // -1 are refused. Program change instead sends channel 20 on channel 16. Data is masked to 7
    // bits: controller 0x87 becomes 7 and value 0x1c8 becomes 0x48. Pitch bend is split into low
    // and high 7 bits, so 8192 gives 0x00 0x40 and 0x4081 gives 0x01 0x01. Note-on velocity keeps
    // its low byte and then caps it at 127: 200 gives 0x7f and 0x140 gives 0x40.
    static const std::vector<SendCase> cases {
        { "CC channel 17",          [] (auto& p) { p.sendControlChange (17, 7, 100); },   {} },
        { "CC channel -1",          [] (auto& p) { p.sendControlChange (-1, 7, 100); },   {} },
        { "CC channel 0",           [] (auto& p) { p.sendControlChange (0, 7, 100); },    { 0xb0, 0x07, 0x64 } },
        { "CC channel 16",          [] (auto& p) { p.sendControlChange (16, 7, 100); },   { 0xbf, 0x07, 0x64 } },
        { "CC masked",              [] (auto& p) { p.sendControlChange (1, 0x87, 0x1c8); }, { 0xb0, 0x07, 0x48 } },
        { "program channel 20",     [] (auto& p) { p.sendProgramChange (20, 5); },        { 0xcf, 0x05 } },
        { "program channel 0",      [] (auto& p) { p.sendProgramChange (0, 127); },       { 0xc0, 0x7f } },
        { "program 128",            [] (auto& p) { p.sendProgramChange (1, 128); },       {} },
        { "program -1",             [] (auto& p) { p.sendProgramChange (1, -1); },        {} },
        { "poly pressure masked",   [] (auto& p) { p.sendPolyPressure (3, 60, 200); },    { 0xa2, 0x3c, 0x48 } },
        { "poly pressure ch 17",    [] (auto& p) { p.sendPolyPressure (17, 60, 10); },    {} },
        { "channel pressure",       [] (auto& p) { p.sendChannelPressure (2, 100); },     { 0xd1, 0x64 } },
        { "channel pressure ch 17", [] (auto& p) { p.sendChannelPressure (17, 100); },    {} },
        { "pitch bend centre",      [] (auto& p) { p.sendPitchBend (1, 8192); },          { 0xe0, 0x00, 0x40 } },
        { "pitch bend top",         [] (auto& p) { p.sendPitchBend (1, 16383); },         { 0xe0, 0x7f, 0x7f } },
        { "pitch bend masked",      [] (auto& p) { p.sendPitchBend (5, 0x4081); },        { 0xe4, 0x01, 0x01 } },
        { "pitch bend ch 17",       [] (auto& p) { p.sendPitchBend (17, 0); },            {} },
        { "note on",                [] (auto& p) { p.sendNoteOn (1, 60, 100); },          { 0x90, 0x3c, 0x64 } },
        { "note on velocity 200",   [] (auto& p) { p.sendNoteOn (1, 60, 200); },          { 0x90, 0x3c, 0x7f } },
        { "note on velocity 0x17f", [] (auto& p) { p.sendNoteOn (1, 60, 0x17f); },        { 0x90, 0x3c, 0x7f } },
        { "note on velocity 0x140", [] (auto& p) { p.sendNoteOn (1, 60, 0x140); },        { 0x90, 0x3c, 0x40 } },
        { "note on channel 0",      [] (auto& p) { p.sendNoteOn (0, 127, 1); },           { 0x90, 0x7f, 0x01 } },
        { "note on note 128",       [] (auto& p) { p.sendNoteOn (1, 128, 100); },         {} },
        { "note on note -1",        [] (auto& p) { p.sendNoteOn (1, -1, 100); },          {} },
        { "note on channel 17",     [] (auto& p) { p.sendNoteOn (17, 60, 100); },         {} },
        { "note off",               [] (auto& p) { p.sendNoteOff (16, 127); },            { 0x8f, 0x7f, 0x00 } },
        { "note off note 128",      [] (auto& p) { p.sendNoteOff (1, 128); },             {} },
        { "note off channel 17",    [] (auto& p) { p.sendNoteOff (17, 60); },             {} },
    };

    return cases;
}

// Builds a SysEx block of the given size that starts with 0xf0 and ends with 0xf7. The data bytes
// cycle below 0x80, so only the two ends are status bytes.
Bytes sysExOfSize (int size)
{
    Bytes block ((size_t) size);

    for (int i = 0; i < size; ++i)
        block[(size_t) i] = (juce::uint8) (i & 0x7f);

    block.front() = 0xf0;
    block.back() = 0xf7;
    return block;
}

// Builds a MidiBuffer from pairs of sample position and message.
juce::MidiBuffer bufferOf (std::initializer_list<std::pair<int, juce::MidiMessage>> events)
{
    juce::MidiBuffer buffer;

    for (auto& [position, message] : events)
        buffer.addEvent (message, position);

    return buffer;
}

using SendTest = VirtualOutputTest;
}

TEST_F (SendTest, EachSendBuildsItsMessageOrNothing)
{
    ASSERT_TRUE (openOutputNamed (outputName));

    for (const auto& c : sendCases())
    {
        SCOPED_TRACE (c.name);
        c.send (ports);
        // Each case's messages are taken on their own, so a case that sends nothing shows up as an
        // empty result.
        const auto sent = takeSentSoFar();

        if (c.expected.empty())
            EXPECT_TRUE (sent.empty());
        else
            EXPECT_EQ (sent, std::vector<Bytes> { c.expected });
    }
}

TEST_F (SendTest, WithNoOutputOpenEverySendDoesNothing)
{
    // Covers every send path, including a SysEx above and one below the 256-byte chunk size, and
    // immediate and delayed blocks.
    const auto sendEverything = [this]
    {
        for (const auto& c : sendCases())
            c.send (ports);

        const auto sysEx = sysExOfSize (600);
        ports.sendSysEx (juce::MemoryBlock (sysEx.data(), sysEx.size()));
        ports.sendSysEx (juce::MemoryBlock (sysEx.data(), 100));
        const auto block = bufferOf ({ { 0, juce::MidiMessage::controllerEvent (1, 1, 1) } });
        ports.sendBlockNow (block);
        ports.sendBlockDelayed (block, 0, 44100.0);
        ports.sendMessageDelayed (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 90), 0, 0, 44100.0);
    };

    sendEverything();                       // never opened

    ASSERT_TRUE (openOutputNamed (outputName));
    ports.closePort (false, ports.outputIndex);
    EXPECT_FALSE (ports.isOutputOpen());
    EXPECT_EQ (ports.outputIndex, -1);
    sendEverything();                       // opened, then closed

    // Waits so that any delayed send with a zero delay would have time to arrive before the count
    // is checked.
    juce::Thread::sleep (50);
    EXPECT_EQ (received.count(), 0u);

    ASSERT_TRUE (openOutputNamed (outputName));
    // Reopening must not flush anything held back while the output was closed.
    EXPECT_TRUE (takeSentSoFar().empty());
}

TEST_F (SendTest, SysExIsCutIntoPiecesOfTheChunkSize)
{
    struct Case { int largeSysEx; int size; std::vector<int> pieces; };
    // With largeSysEx at 0 the pieces are 256 bytes long, so 600 bytes becomes 256, 256 and 88.
    // Any non-zero value, 1 or 7 alike, raises the piece size to 6000, so 6001 bytes becomes 6000
    // and 1.
    const Case cases[] {
        { 0, 5,    { 5 } },
        { 0, 256,  { 256 } },
        { 0, 257,  { 256, 1 } },
        { 0, 600,  { 256, 256, 88 } },
        { 1, 257,  { 257 } },
        { 1, 6000, { 6000 } },
        { 1, 6001, { 6000, 1 } },
        { 7, 6001, { 6000, 1 } },
    };

    ASSERT_TRUE (openOutputNamed (outputName));

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.largeSysEx) + " / " + juce::String (c.size));
        ports.largeSysEx = c.largeSysEx;
        const auto block = sysExOfSize (c.size);
        ports.sendSysEx (juce::MemoryBlock (block.data(), block.size()));

        // The test output's queue loses large messages it shifts, so the marker
        // follows only once the block has left it.
        ASSERT_TRUE (received.waitForCount (c.pieces.size()));
        const auto sent = takeSentSoFar();

        // Joining the pieces back together must reproduce the block, which shows that the split
        // loses and reorders nothing.
        ASSERT_EQ (sent.size(), c.pieces.size());
        Bytes joined;

        for (size_t i = 0; i < sent.size(); ++i)
        {
            EXPECT_EQ ((int) sent[i].size(), c.pieces[i]);
            joined.insert (joined.end(), sent[i].begin(), sent[i].end());
        }

        EXPECT_EQ (joined, block);
    }
}

TEST_F (SendTest, ShortSysExGoesOutAsItsOwnBytes)
{
    ASSERT_TRUE (openOutputNamed (outputName));

    // A block of 5 bytes goes out as a single message, and the empty block sent after it produces
    // nothing.
    const Bytes block { 0xf0, 0x42, 0x7f, 0x00, 0xf7 };
    ports.sendSysEx (juce::MemoryBlock (block.data(), block.size()));
    ports.sendSysEx ({});

    EXPECT_EQ (takeSentSoFar(), std::vector<Bytes> { block });
}

TEST_F (SendTest, LongSysExDiscardsQueuedMessagesAndSendingResumesAfter)
{
    ASSERT_TRUE (openOutputNamed (outputName));

    const auto delayed = bufferOf ({ { 0, juce::MidiMessage::controllerEvent (1, 74, 1) } });
    // This control change is queued 150 ms ahead, and the long SysEx that follows must drop it.
    ports.sendBlockDelayed (delayed, 150, 44100.0);

    const auto block = sysExOfSize (300);
    // 300 bytes are sent as pieces of 256 and 44.
    ports.sendSysEx (juce::MemoryBlock (block.data(), block.size()));

    // Queued to go after the discarded one was due: once it is here, the
    // output's queue would have sent the discarded one before it.
    const Bytes later { 0xb0, 76, 3 };
    ports.sendBlockDelayed (bufferOf ({ { 0, juce::MidiMessage (later.data(), (int) later.size()) } }), 300, 44100.0);
    ASSERT_TRUE (received.waitFor (later));

    ports.sendControlChange (1, 75, 2);
    const auto sent = takeSentSoFar();

    ASSERT_EQ (sent.size(), 4u);
    EXPECT_EQ (sent[0].size(), 256u);
    EXPECT_EQ (sent[1].size(), 44u);
    // The result is the two pieces, then the message queued later, then the immediate control
    // change; the message dropped at 150 ms is absent.
    EXPECT_EQ (sent[2], later);
    EXPECT_EQ (sent[3], (Bytes { 0xb0, 75, 2 }));
}

TEST_F (SendTest, DelayedBlocksArriveInOrderWhenDue)
{
    ASSERT_TRUE (openOutputNamed (outputName));

    struct Case { const char* name; int delayMs; double rate; bool delayed; };
    const Case cases[] {
        { "now, positions in ms",  0,  1000.0,  false },
        { "delayed, at 44100",     60, 44100.0, true },
        { "delayed, at 96000",     30, 96000.0, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        received.clear();

        const auto samplesFor = [&] (double ms) { return juce::roundToInt (ms * c.rate / 1000.0); };
        const auto block = bufferOf ({ { samplesFor (0),   juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
                                       { samplesFor (40),  juce::MidiMessage::controllerEvent (1, 1, 2) },
                                       { samplesFor (100), juce::MidiMessage::noteOff (1, 60) } });

        const auto start = juce::Time::getMillisecondCounterHiRes();

        if (c.delayed)
            ports.sendBlockDelayed (block, c.delayMs, c.rate);
        else
            ports.sendBlockNow (block);

        ASSERT_TRUE (received.waitForCount (3));
        const auto arrivals = received.all();
        const double dueMs[] { 0.0, 40.0, 100.0 };

        EXPECT_EQ (arrivals[0].bytes, (Bytes { 0x90, 60, 100 }));
        EXPECT_EQ (arrivals[1].bytes, (Bytes { 0xb0, 1, 2 }));
        EXPECT_EQ (arrivals[2].bytes, (Bytes { 0x80, 60, 0 }));

        for (size_t i = 0; i < 3; ++i)
        {
            // Lateness is the arrival time minus the start, the delay and the event's due time. It
            // must fall between -2 ms and 120 ms.
            const auto late = arrivals[i].timeMs - start - (c.delayMs + dueMs[i]);
            EXPECT_GT (late, -2.0) << "event " << i;
            EXPECT_LT (late, 120.0) << "event " << i;
        }
    }
}

// The thru path sends one message at a time with its sample position; every
// position waits the same delay, so position 0 never overtakes what is queued.
TEST_F (SendTest, DelayedMessagesAllWaitTheDelayAndKeepTheirOrder)
{
    ASSERT_TRUE (openOutputNamed (outputName));

    constexpr int delayMs = 60;
    constexpr double rate = 44100.0;
    const auto start = juce::Time::getMillisecondCounterHiRes();

    // At 44100, position 441 is 10 ms and position 1000 is about 22.7 ms, each added to the same
    // 60 ms delay.
    ports.sendMessageDelayed (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0, delayMs, rate);
    ports.sendMessageDelayed (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100), 441, delayMs, rate);
    ports.sendMessageDelayed (juce::MidiMessage::noteOff (1, 60), 1000, delayMs, rate);

    juce::Thread::sleep (30);               // the next block
    // This message comes 30 ms later at position 0, so it must still arrive last and later than 60
    // + 28 ms.
    ports.sendMessageDelayed (juce::MidiMessage::noteOff (1, 64), 0, delayMs, rate);

    ASSERT_TRUE (received.waitForCount (4));
    const auto arrivals = received.all();

    EXPECT_EQ (arrivals[0].bytes, (Bytes { 0x90, 60, 100 }));
    EXPECT_EQ (arrivals[1].bytes, (Bytes { 0x90, 64, 100 }));
    EXPECT_EQ (arrivals[2].bytes, (Bytes { 0x80, 60, 0 }));
    EXPECT_EQ (arrivals[3].bytes, (Bytes { 0x80, 64, 0 }));
    EXPECT_GT (arrivals[0].timeMs - start, delayMs - 2.0);
    EXPECT_GT (arrivals[3].timeMs - start, delayMs + 28.0);
}

// A sending thread held up on a loaded machine finds messages whose time has
// passed: each goes out, in order, however late; none is lost.
TEST_F (SendTest, MessagesWhoseTimePassedAreSentLateNotLost)
{
    ASSERT_TRUE (openOutputNamed (outputName));

    struct Case { const char* name; double lateMs; };
    // The lateness ranges from a little to several seconds, so messages must go out however far
    // past their time they are.
    const Case cases[] { { "a little late", 30.0 }, { "past the framework's 200 ms", 300.0 }, { "seconds late", 5000.0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto nrpn = bufferOf ({ { 0, juce::MidiMessage::controllerEvent (1, 99, 0) },
                                      { 0, juce::MidiMessage::controllerEvent (1, 98, 17) },
                                      { 0, juce::MidiMessage::controllerEvent (1, 6, 0) },
                                      { 0, juce::MidiMessage::controllerEvent (1, 38, 60) } });
        // Setting the block's time in the past by lateMs, at a rate of 1000 with every position 0,
        // makes all four controller messages already due.
        ports.sendBlockAt (nrpn, MIDI_PORTS_Control::nowMs() - c.lateMs, 1000.0);

        EXPECT_EQ (takeSentSoFar(), (std::vector<Bytes> { { 0xb0, 99, 0 }, { 0xb0, 98, 17 }, { 0xb0, 6, 0 }, { 0xb0, 38, 60 } }));
    }
}
