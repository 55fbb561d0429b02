/*
 * Feeds MIDI messages into a MidiCntrState as if the instrument sent them, then checks what the
 * model does with them: host parameter pairs, program and group selection, held-note flags and the
 * buffer of notes waiting for the host. Most tests use the fixture's model. Its receive helper
 * calls receiveFromInstrument, and its queued helper drains the host parameter queue, so each
 * check sees only what the latest messages added. Tests that depend on NRPN or selection state
 * build a fresh model instead. Reads of the note buffer hold deviceLock.
 */
#include "ChannelMessagesTestSupport.h"
#include "engine/parameters/ParameterCode.h"

namespace
{
using Pairs = std::vector<HostParameterChange>;
using juce::MidiMessage;

// The settings member is declared before model, so the settings folder is cleared before the model
// is built and reads it.
struct InstrumentReceive : ::testing::Test
{
    ClearedSettings settings;
    MidiCntrState model;

    InstrumentReceive()
    {
        // Drains the state codes posted during construction, so takeStateCodes later returns only
        // codes caused by the test's own steps.
        model.takeStateCodes();
    }

    void receive (const MidiMessage& message)    { receiveFromInstrument (model, message); }
    // Taking the changes empties the queue, so a second call right after returns only what arrived
    // in between.
    Pairs queued()                                { return model.takeHostParameterChanges(); }
};

// Builds a message from bare bytes, for messages that have no factory method here, such as the
// single active sensing byte 0xfe.
MidiMessage raw (std::initializer_list<int> bytes)
{
    std::vector<juce::uint8> data;

    for (auto b : bytes)
        data.push_back ((juce::uint8) b);

    return MidiMessage (data.data(), (int) data.size());
}
}

TEST_F (InstrumentReceive, ChannelMessagesBecomeHostParameterPairs)
{
    struct Case { const char* name; MidiMessage message; Pairs expected; };
    // The control change codes fit 159 plus the controller number: 159 + 74 = 233, 159 + 0 = 159,
    // 159 + 32 = 191. The channel does not change the code. Bank select 12 still queues its pair,
    // although no group 12 exists. Program changes from 40 up, notes, a lone CC 6, system
    // real-time and common messages and an empty message queue nothing.
    const Case cases[] {
        { "control change",             MidiMessage::controllerEvent (1, 74, 100),  { { 233, 100 } } },
        { "control change 0",           MidiMessage::controllerEvent (1, 0, 5),     { { 159, 5 } } },
        { "bank select above 9",        MidiMessage::controllerEvent (1, 32, 12),   { { 191, 12 } } },
        { "any channel",                MidiMessage::controllerEvent (16, 74, 1),   { { 233, 1 } } },
        { "poly aftertouch",            MidiMessage::aftertouchChange (1, 60, 33),  { { 347, 33 } } },
        { "channel pressure",           MidiMessage::channelPressureChange (1, 90), { { ParameterCode::channelPressure, 90 } } },
        { "pitch bend",                 MidiMessage::pitchWheel (1, 8197),          { { ParameterCode::pitchBend, 8197 } } },
        { "pitch bend top",             MidiMessage::pitchWheel (1, 16383),         { { ParameterCode::pitchBend, 16383 } } },
        { "program change",             MidiMessage::programChange (1, 7),          { { ParameterCode::programNumber, 7 } } },
        { "program change above 39",    MidiMessage::programChange (1, 40),         {} },
        { "note on",                    MidiMessage::noteOn (1, 60, (juce::uint8) 100), {} },
        { "NRPN value MSB alone",       MidiMessage::controllerEvent (1, 6, 1),     {} },
        { "timing clock",               MidiMessage::midiClock(),                   {} },
        { "start",                      MidiMessage::midiStart(),                   {} },
        { "active sensing",             raw ({ 0xfe }),                             {} },
        { "song position",              MidiMessage::songPositionPointer (12),      {} },
        { "empty SysEx",                MidiMessage(),                              {} },
    };

    for (const auto& c : cases)
    {
        // Each case drains the queue right after its message, so pairs from one case cannot show
        // up in the next.
        receive (c.message);
        EXPECT_EQ (queued(), c.expected) << c.name;
    }
}

TEST_F (InstrumentReceive, NrpnValuesAreQueuedForTheirParameter)
{
    struct Step { int controller; int value; };
    struct Case { const char* name; std::vector<Step> steps; Pairs expected; };
    // The number is CC 99 times 128 plus CC 98, and the value is CC 6 times 128 plus CC 38; a pair
    // is queued only when CC 38 arrives. For example, 3 * 128 + 116 = 500 is queued unchanged even
    // though it lies above cutoff's 0-120 range, and 127 * 128 + 127 = 16383. Without CC 99
    // nothing is queued. A repeated CC 38 queues again for the same number. Numbers 0 * 128 + 120
    // and 8 * 128 + 5 = 1029 queue nothing.
    const Case cases[] {
        { "CC 38 before any CC 99 and 98",  { { 6, 0 }, { 38, 64 } },                          {} },
        { "CC 98 alone names no number",    { { 98, 5 }, { 6, 0 }, { 38, 64 } },               {} },
        { "NRPN 5 value 64",                { { 99, 0 }, { 98, 5 }, { 6, 0 }, { 38, 64 } },    { { 5, 64 } } },
        { "NRPN 0",                         { { 99, 0 }, { 98, 0 }, { 6, 0 }, { 38, 3 } },     { { 0, 3 } } },
        { "CC 38 alone repeats the number", { { 99, 0 }, { 98, 5 }, { 6, 0 }, { 38, 64 }, { 38, 65 } },
                                            { { 5, 64 }, { 5, 65 } } },
        { "number the map lacks",           { { 99, 0 }, { 98, 120 }, { 6, 0 }, { 38, 1 } },   {} },
        { "a global setting's number",      { { 99, 8 }, { 98, 5 }, { 6, 0 }, { 38, 1 } },     {} },
        { "queued as received",             { { 99, 0 }, { 98, 17 }, { 6, 3 }, { 38, 116 } },  { { 17, 500 } } },
        { "all 14 bits",                    { { 99, 0 }, { 98, 3 }, { 6, 127 }, { 38, 127 } }, { { 3, 16383 } } },
    };

    for (const auto& c : cases)
    {
        // A fresh model per case, so NRPN number and value bytes from one case cannot carry into
        // the next.
        MidiCntrState fresh;

        for (const auto& s : c.steps)
            receiveFromInstrument (fresh, MidiMessage::controllerEvent (1, s.controller, s.value));

        EXPECT_EQ (fresh.takeHostParameterChanges(), c.expected) << c.name;
    }
}

TEST_F (InstrumentReceive, BytesFromAnOpenInputReachTheModel)
{
    VirtualMidiDevices devices;
    devices.addInput ("Dorizar Test In");
    // Selecting the virtual input opens it, so bytes pushed to it reach the model the same way
    // bytes from a port would.
    model.selectInputPort (availablePosition (true, "Dorizar Test In"));

    // NRPN 5 = 64 with running status, then pitch bend.
    const juce::uint8 bytes[] { 0xb0, 99, 0, 98, 5, 6, 0, 38, 64, 0xe0, 0x05, 0x40 };
    // ASSERT stops the test if the bytes were not delivered, so an empty queue is never compared.
    ASSERT_TRUE (devices.pushBytes ("Dorizar Test In", bytes, (int) sizeof (bytes)));

    // The running-status bytes give NRPN 5 = 0 * 128 + 64. Pitch bend LSB 0x05 with MSB 0x40 gives
    // 0x40 * 128 + 5 = 8197.
    EXPECT_EQ (queued(), (Pairs { { 5, 64 }, { ParameterCode::pitchBend, 0x40 * 128 + 5 } }));
    // Closes the port before the local devices object is destroyed at the end of the test; the
    // fixture's model lives until the fixture goes.
    model.closePorts();
}

TEST_F (InstrumentReceive, BankSelectThenProgramChangeSelectsThatProgram)
{
    // Program 7 of group 1 is current. The bank select then changes only the group, so program
    // change 7 must still load group 3 program 7 and not be ignored as the current program.
    model.selectProgram (1 * 40 + 7, false, false);
    model.takeStateCodes();

    receive (MidiMessage::controllerEvent (1, 32, 3));
    receive (MidiMessage::programChange (1, 7));

    EXPECT_EQ (model.currentGroup.load(), 3);
    EXPECT_EQ (model.currentProgram.load(), 7);
    EXPECT_EQ (model.programGroup->getEditBuffer(), model.getGroup (3)->getProgram (7));
    EXPECT_EQ (model.takeStateCodes(), std::vector<int> { StateCode::EditBufferChanged });
    // One pair carries the whole selection: 3 * 40 + 7 = 127.
    EXPECT_EQ (queued(), (Pairs { { ParameterCode::programNumber, 3 * 40 + 7 } }));
}

TEST_F (InstrumentReceive, SelectionsReachTheHostOnlyWithProgramChangeAutomation)
{
    for (bool automation : { false, true })
    {
        MidiCntrState fresh;
        fresh.programChangeAutomation = automation;

        receiveFromInstrument (fresh, MidiMessage::controllerEvent (1, 32, 2));
        const auto afterBank = fresh.takeHostParameterChanges();
        receiveFromInstrument (fresh, MidiMessage::programChange (1, 9));
        const auto afterProgram = fresh.takeHostParameterChanges();

        // With automation, bank select 2 already queues code 100 with 2 * 40 + 0 = 80, and program
        // change 9 queues 2 * 40 + 9 = 89 twice. Without it, the bank select queues nothing and
        // program change 9 queues 89 once.
        const Pairs expectedAfterBank = automation ? Pairs { { 100, 80 } } : Pairs {};
        const Pairs expectedAfterProgram = automation ? Pairs { { 100, 89 }, { 100, 89 } } : Pairs { { 100, 89 } };
        EXPECT_EQ (afterBank, expectedAfterBank) << automation;
        EXPECT_EQ (afterProgram, expectedAfterProgram) << automation;
    }
}

TEST_F (InstrumentReceive, SelectionsOutsideTheGroupsAreIgnored)
{
    model.selectProgram (2 * 40 + 5, false, false);
    const auto editBuffer = model.programGroup->getEditBuffer();
    model.takeStateCodes();

    // Only groups 0 to 9 and programs 0 to 39 exist. So bank selects 10 and 127 and program
    // changes 40 and 127 change nothing, and program 5 of the still-current group 2 is no change
    // either.
    receive (MidiMessage::controllerEvent (1, 32, 10));
    receive (MidiMessage::controllerEvent (1, 32, 127));
    receive (MidiMessage::programChange (1, 40));
    receive (MidiMessage::programChange (1, 127));
    receive (MidiMessage::programChange (1, 5));      // the current program

    EXPECT_EQ (model.currentGroup.load(), 2);
    EXPECT_EQ (model.currentProgram.load(), 5);
    EXPECT_EQ (model.programGroup->getEditBuffer(), editBuffer);
    // An empty code queue shows that none of these messages touched the edit buffer or the
    // selection.
    EXPECT_TRUE (model.takeStateCodes().empty());
}

TEST_F (InstrumentReceive, NotesAreTrackedAndKeptForTheHost)
{
    struct Case { MidiMessage message; int note; juce::uint8 held; };
    // A note-on sets the note's held flag on any channel, and a note-off or a note-on with
    // velocity 0 clears it. Every message, on or off, is also kept in the buffer for the host.
    const Case cases[] {
        { MidiMessage::noteOn (1, 60, (juce::uint8) 100), 60, 1 },
        { MidiMessage::noteOn (2, 127, (juce::uint8) 1),  127, 1 },
        { MidiMessage::noteOff (1, 60),                   60, 0 },
        { MidiMessage::noteOn (1, 127, (juce::uint8) 0),  127, 0 },
        { MidiMessage::noteOn (1, 0, (juce::uint8) 5),    0, 1 },
    };

    for (const auto& c : cases)
    {
        receive (c.message);
        ASSERT_LT ((size_t) c.note, model.heldNotes.size());
        EXPECT_EQ (model.heldNotes[(size_t) c.note], c.held) << c.message.getDescription();
    }

    // deviceToHostBuffer is shared under deviceLock, so it is read with the lock held.
    const juce::ScopedLock sl (model.deviceLock);
    EXPECT_EQ (model.deviceToHostBuffer.getNumEvents(), (int) std::size (cases));
}

// Positions count from the first waiting note, whatever the machine's uptime.
TEST_F (InstrumentReceive, NotePositionsStartAtTheFirstWaitingNote)
{
    receive (MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    juce::Thread::sleep (20);
    receive (MidiMessage::noteOff (1, 60));

    const juce::ScopedLock sl (model.deviceLock);
    EXPECT_EQ (model.deviceToHostBuffer.getFirstEventTime(), 0);
    // The last event lands at least 19 ms after the first, which allows for timer rounding of the
    // 20 ms sleep, and stays below half a second.
    EXPECT_GE (model.deviceToHostBuffer.getLastEventTime(), 19);
    EXPECT_LT (model.deviceToHostBuffer.getLastEventTime(), 500);
}

TEST_F (InstrumentReceive, NotesWaitingMoreThanHalfASecondAreDroppedWhenTheNextArrives)
{
    receive (MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    receive (MidiMessage::noteOn (1, 61, (juce::uint8) 100));
    {
        // As if the host had not processed for 600 ms.
        const juce::ScopedLock sl (model.deviceLock);
        // Moving the base back 600 ms makes both waiting note-ons older than half a second. The
        // next arrival drops them and leaves only the note-off, at a position of at least 600.
        model.deviceToHostBase -= 600;
    }
    receive (MidiMessage::noteOff (1, 60));

    const juce::ScopedLock sl (model.deviceLock);
    ASSERT_EQ (model.deviceToHostBuffer.getNumEvents(), 1);
    const auto kept = *model.deviceToHostBuffer.begin();
    EXPECT_TRUE (kept.getMessage().isNoteOff());
    EXPECT_GE (kept.samplePosition, 600);
}

TEST_F (InstrumentReceive, WaitingNotesAreCapped)
{
    for (int i = 0; i < 6000; ++i)
    {
        {
            // Time stands still, so no note is old enough to be dropped.
            const juce::ScopedLock sl (model.deviceLock);
            // Resetting the base to now before each note keeps every note young, so only the cap
            // limits the buffer: 6000 note-ons leave 4096.
            model.deviceToHostBase = juce::Time::getMillisecondCounter();
        }

        receive (MidiMessage::noteOn (1, i % 128, (juce::uint8) 100));
    }

    const juce::ScopedLock sl (model.deviceLock);
    EXPECT_EQ (model.deviceToHostBuffer.getNumEvents(), 4096);
}
