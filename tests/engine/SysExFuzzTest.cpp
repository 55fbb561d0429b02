/*
 * Feeds seeded random and mutated MIDI byte sequences into the device model, the program readers
 * and the SysEx packer, and checks that sizes and ranges in the model still hold. FuzzInputs makes
 * each input either as raw random bytes or as a well-formed emulator message, such as a dump, a
 * globals block or a channel message, followed by zero to three mutations. The two device tests
 * drive one FuzzedDevice, either through its callbacks or through a virtual input port in chunks.
 * They randomise the transfer state every 32 inputs, and every 64 inputs they check consistency
 * and count the answers taken. The reader test checks which lengths loadFromData accepts and that
 * a rejection leaves the data unchanged, and the last test compares two packers and the unpack
 * round trip.
 */
#include <gtest/gtest.h>
#include "MidiPortsTestSupport.h"
#include "engine/device/MidiCntrState.h"
#include "engine/programs/DZR_Program.h"
#include "engine/programs/SysExPacking.h"
#include "tests/support/EmulatorMessages.h"
#include "tests/support/SettingsFolder.h"

// Seeded random and mutated input for everything that reads SysEx from the
// instrument. Run under the sanitizers, any read past the end fails the test.
// QUENDREL_FUZZ_INPUTS raises the number of inputs for a longer local run.
namespace
{
// Each device test splits this count across two seeds, and the chunked test uses a quarter of it.
constexpr int defaultInputs = 20000;
constexpr size_t largestInput = 70000;

// atoi gives 0 for text that is not a number, and jmax lifts that to 1, so a bad setting still
// runs one input.
int numInputs()
{
    if (const auto* text = std::getenv ("QUENDREL_FUZZ_INPUTS"))
        return juce::jmax (1, std::atoi (text));

    return defaultInputs;
}

class FuzzInputs
{
public:
    // hugePercent: the share of random lengths up to the largest input.
    explicit FuzzInputs (juce::int64 seed, int hugePercent = 3) : random (seed), huge (hugePercent) {}

    // One input in four is raw random bytes; the rest start valid and get nextInt (4) mutations,
    // so 0 to 3 of them.
    Bytes next()
    {
        if (random.nextInt (4) == 0)
            return randomBytes (randomLength());

        auto bytes = validMessage();

        for (int n = random.nextInt (4); --n >= 0;)
            mutate (bytes);

        return bytes;
    }

    // Public so the tests draw transfer states and chunk sizes from the same stream, keeping a
    // whole run reproducible from its seed.
    juce::Random random;

private:
    const int huge;

    // The r values 0 to 69 give lengths under 200, and the values from 70 up to 99 - huge give
    // lengths under 2000. With huge 3, the values 97 to 99 reach up to largestInput inclusive;
    // with huge 1, only 99 does.
    size_t randomLength()
    {
        const auto r = random.nextInt (100);

        if (r < 70)
            return (size_t) random.nextInt (200);

        if (r < 100 - huge)
            return (size_t) random.nextInt (2000);

        return (size_t) random.nextInt ((int) largestInput + 1);
    }

    Bytes randomBytes (size_t size)
    {
        Bytes bytes (size);

        for (auto& b : bytes)
            b = (juce::uint8) random.nextInt (256);

        return bytes;
    }

    EmulatorPacking::Record randomRecord()
    {
        EmulatorPacking::Record record;

        for (auto& b : record)
            b = (juce::uint8) random.nextInt (256);

        return record;
    }

    Bytes programDump()
    {
        // Group 0 to 11 and program 0 to 41 reach past the 10 groups and 40 programs that
        // expectConsistent requires.
        return EmulatorMessages::programDump (random.nextInt (12), random.nextInt (42), randomRecord());
    }

    Bytes runOfProgramDumps()
    {
        // One run in ten has 99 dumps; the others have 1 to 45.
        const auto count = random.nextInt (10) == 0 ? 99 : 1 + random.nextInt (45);
        Bytes run;

        for (int i = 0; i < count; ++i)
        {
            const auto dump = programDump();
            run.insert (run.end(), dump.begin(), dump.end());
        }

        return run;
    }

    Bytes channelMessages()
    {
        const auto channel = 1 + random.nextInt (16);
        const auto a = random.nextInt (128), b = random.nextInt (128);

        switch (random.nextInt (7))
        {
            case 0:  return EmulatorMessages::noteOn (channel, a, b);
            case 1:  return EmulatorMessages::noteOff (channel, a, b);
            case 2:  return EmulatorMessages::controlChange (channel, random.nextBool() ? 32 : a, b);
            case 3:  return EmulatorMessages::programSelect (channel, random.nextInt (12), random.nextInt (42));
            // Combines the two 7-bit values into one 14-bit bend, from 0 up to 127 * 128 + 127 =
            // 16383.
            case 4:  return EmulatorMessages::pitchBend (channel, a * 128 + b);
            case 5:  return EmulatorMessages::polyAftertouch (channel, a, b);
            default: return EmulatorMessages::nrpn (channel, random.nextInt (1100), random.nextInt (16384));
        }
    }

    Bytes validMessage()
    {
        const juce::uint8 globals[100] {};

        switch (random.nextInt (9))
        {
            case 0:  return programDump();
            case 1:  return EmulatorMessages::editBufferDump (randomRecord());
            case 2:  return EmulatorMessages::globalsDump (globals, 100, random.nextInt (130));
            // A hand-built five-byte SysEx frame with a single random byte from 0 to 15 before the
            // 0xf7.
            case 3:  return { 0xf0, 0x01, 0x32, (juce::uint8) random.nextInt (16), 0xf7 };
            case 4:  return EmulatorMessages::identityReply();
            case 5:  return channelMessages();
            case 6:  return runOfProgramDumps();
            // A bare record with no SysEx framing at all.
            case 7:  { const auto r = randomRecord(); return Bytes (r.begin(), r.end()); }
            default: return programDump();
        }
    }

    void mutate (Bytes& bytes)
    {
        static constexpr juce::uint8 realTime[] { 0xf8, 0xfa, 0xfb, 0xfc, 0xfd, 0xfe, 0xff };
        // Taken before the switch from size + 1 choices, so it may equal end(); only the insert
        // cases use it, and nothing has resized the vector before they do.
        const auto position = bytes.begin() + random.nextInt ((int) bytes.size() + 1);

        switch (random.nextInt (7))
        {
            case 0:
                if (! bytes.empty())
                    bytes[(size_t) random.nextInt ((int) bytes.size())] ^= (juce::uint8) (1 << random.nextInt (8));
                break;
            // Truncates to any length from empty to unchanged.
            case 1:  bytes.resize ((size_t) random.nextInt ((int) bytes.size() + 1)); break;
            case 2:
            {
                // The appended length is capped so the total stays within largestInput; the inner
                // jmin keeps the subtraction from wrapping when bytes is already that long.
                const auto extra = randomBytes (juce::jmin (randomLength(), largestInput - juce::jmin (largestInput, bytes.size())));
                bytes.insert (bytes.end(), extra.begin(), extra.end());
                break;
            }
            case 3:  bytes.insert (position, 0xf7); break;
            case 4:  bytes.insert (position, 0xf0); break;
            // Real-time status bytes may legally appear inside a SysEx stream, so the readers must
            // skip them there.
            case 5:  bytes.insert (position, realTime[random.nextInt ((int) std::size (realTime))]); break;
            default:
                if (! bytes.empty())
                    bytes[(size_t) random.nextInt ((int) bytes.size())] = (juce::uint8) random.nextInt (256);
                break;
        }
    }
};

// A message as the framework hands it on: never empty, and short channel
// messages at their proper length.
juce::MidiMessage asFrameworkMessage (Bytes bytes)
{
    // Callers pass only non-empty bytes, so bytes[0] exists. A short input gets a status bit and
    // the length that status implies, padded with zeros: for example, {0x10, 5} becomes {0x90, 5,
    // 0}.
    if (bytes.size() <= 3 && bytes[0] < 0xf0)
    {
        bytes[0] |= 0x80;
        bytes.resize ((size_t) juce::MidiMessage::getMessageLengthFromFirstByte (bytes[0]), 0);
    }

    return juce::MidiMessage (bytes.data(), (int) bytes.size());
}

// Transfer state changes independently of the message content, so each handler meets inputs under
// both bulk settings and every listed mode, including a negative one.
void setRandomTransferState (MidiCntrState& device, juce::Random& random)
{
    static constexpr int modes[] { -1, 0, 7, 8, 9, 42 };
    device.bulkReceive = random.nextBool();
    device.transferActive = random.nextBool();
    device.transferMode = modes[random.nextInt ((int) std::size (modes))];
}

// The host's audio thread takes the instrument's notes every block.
void runHostBlock (MidiCntrState& device)
{
    juce::MidiBuffer host;
    // One block of 512 samples at 48000 Hz.
    device.exchangeHostMidi (host, 512, 48000);
}

// ASSERT in a void helper returns only from the helper, which is why callers wrap it in
// ASSERT_NO_FATAL_FAILURE.
void expectConsistent (MidiCntrState& device)
{
    ASSERT_EQ (device.groups.size(), 10);

    for (int g = 0; g < 10; ++g)
        ASSERT_EQ (device.getGroup (g)->getProgramData().size(), 40u * 128u) << "group " << g;

    ASSERT_EQ (device.programGroup->getEditBuffer().size(), 128u);
    ASSERT_TRUE (juce::isPositiveAndBelow (device.currentGroup.load(), 10));
    ASSERT_TRUE (juce::isPositiveAndBelow (device.currentProgram.load(), 40));
    ASSERT_GE (device.midiChannel.load(), 1);
    ASSERT_LE (device.midiChannel.load(), 16);
    ASSERT_LE (device.sysexReceiveBuffer.size(), MidiCntrState::maxSysExSize);
    ASSERT_EQ (device.heldNotes.size(), 128u);
}

// Counts the answers the device model took, so a run that rejects everything shows.
struct Taken
{
    // takeStateCodes drains the codes collected since the last call; the host parameter changes
    // are drained as well and their result is discarded.
    void count (MidiCntrState& device)
    {
        for (auto code : device.takeStateCodes())
        {
            programs += code == StateCode::GroupDataChanged || code == StateCode::EditBufferChanged ? 1 : 0;
            globals += code == StateCode::GlobalsReceived ? 1 : 0;
        }

        device.takeHostParameterChanges();
    }

    int programs = 0, globals = 0;
};

// A device model whose requests go to an output that discards them, and
// whose input is a virtual device the test pushes bytes into.
struct FuzzedDevice
{
    static constexpr const char* portName = "Fuzz Port";

    // Settings are cleared and the virtual ports registered before the model is made, so its port
    // lookup finds the fuzz port; the output lambda drops every request the model sends.
    FuzzedDevice()
    {
        TestSettings::clear();
        devices.addInput (portName);
        devices.addOutput (portName, [] (const juce::MidiMessage&) {});
        device = std::make_unique<MidiCntrState>();
        device->selectInputPort (availablePosition (true, portName));
        device->selectOutputPort (availablePosition (false, portName));
    }

    ~FuzzedDevice()
    {
        // Destroys the model while the virtual ports in devices are still registered.
        device.reset();
    }

    VirtualMidiDevices devices;
    std::unique_ptr<MidiCntrState> device;
};
}

TEST (SysExFuzz, DeviceModelCallbacksTakeAnyMessage)
{
    FuzzedDevice fuzzed;
    auto& device = *fuzzed.device;
    ASSERT_TRUE (device.midiPorts->isOutputOpen());

    Taken taken;

    // Two seeds, each with half the inputs.
    for (const juce::int64 seed : { 1, 2 })
    {
        FuzzInputs inputs (seed);

        for (int i = 0; i < numInputs() / 2; ++i)
        {
            if (i % 32 == 0)
                setRandomTransferState (device, inputs.random);

            const auto bytes = inputs.next();

            // Empty inputs cannot go through asFrameworkMessage, so they go raw to the partial
            // handler, along with about one other input in ten.
            if (bytes.empty() || inputs.random.nextInt (10) == 0)
                device.handlePartialSysexMessage (nullptr, bytes.data(), (int) bytes.size(), 0.0);
            else
                device.handleIncomingMidiMessage (nullptr, asFrameworkMessage (bytes));

            runHostBlock (device);

            if (i % 64 == 0)
            {
                ASSERT_NO_FATAL_FAILURE (expectConsistent (device)) << "seed " << seed << " input " << i;
                taken.count (device);
            }
        }
    }

    expectConsistent (device);
    taken.count (device);
    // With the default 20000 inputs, this requires more than 200 program answers and more than 20
    // globals answers across both seeds.
    EXPECT_GT (taken.programs, numInputs() / 100);
    EXPECT_GT (taken.globals, numInputs() / 1000);
}

TEST (SysExFuzz, ByteStreamsThroughTheInputInAnyChunks)
{
    FuzzedDevice fuzzed;
    auto& device = *fuzzed.device;
    ASSERT_TRUE (device.midiPorts->isInputOpen());

    Taken taken;

    // Every byte passes the framework's concatenator: fewer, mostly shorter inputs.
    for (const juce::int64 seed : { 3, 4 })
    {
        FuzzInputs inputs (seed, 1);

        for (int i = 0; i < numInputs() / 4; ++i)
        {
            if (i % 32 == 0)
                setRandomTransferState (device, inputs.random);

            const auto bytes = inputs.next();
            // Inputs over 2000 bytes are cut into chunks of up to 512; otherwise the limit is 8 or
            // 400, chosen at random, and the chunk size falls between 1 and that limit.
            const auto largestChunk = bytes.size() > 2000 ? 512 : (inputs.random.nextBool() ? 8 : 400);
            const auto chunkSize = (size_t) (1 + inputs.random.nextInt (largestChunk));

            for (size_t start = 0; start < bytes.size(); start += chunkSize)
            {
                const Bytes chunk (bytes.begin() + (long) start, bytes.begin() + (long) juce::jmin (bytes.size(), start + chunkSize));
                ASSERT_TRUE (fuzzed.devices.pushBytes (FuzzedDevice::portName, chunk.data(), (int) chunk.size()));

                // A host block runs about once per 256 pushed bytes. With chunk size 8 that
                // happens at starts 0, 256, 512; with 400, every chunk qualifies (0, 400 % 256 =
                // 144, 800 % 256 = 32).
                if (start % 256 < chunkSize)
                    runHostBlock (device);
            }

            runHostBlock (device);

            if (i % 64 == 0)
            {
                ASSERT_NO_FATAL_FAILURE (expectConsistent (device)) << "seed " << seed << " input " << i;
                taken.count (device);
            }
        }
    }

    expectConsistent (device);
    taken.count (device);
    EXPECT_GT (taken.programs, numInputs() / 100);
    EXPECT_GT (taken.globals, numInputs() / 1000);
}

TEST (SysExFuzz, ProgramReadersTakeAnyBlock)
{
    FuzzInputs inputs (5);
    // Both readers are reused across all inputs, so state left behind by one input meets the next.
    Bank_Program group ("Fuzz Group");
    DZR_Program program;

    for (int i = 0; i < numInputs(); ++i)
    {
        const auto bytes = inputs.next();
        const auto size = bytes.size();

        // Exact-size copies, so a read past the end leaves the allocation.
        const Bytes exact (bytes.begin(), bytes.end());
        // The unpacked record is expected to be 128 bytes whatever the input length, including
        // zero.
        const auto record = SysExPacking::unpackSysEx7 (exact.data(), exact.size());
        ASSERT_EQ (record.size(), 128u);

        const auto before = program.programData;
        const bool loaded = program.loadFromData (juce::MemoryBlock (bytes.data(), size));
        // Only lengths of exactly 128, 157 or 159 may load.
        ASSERT_EQ (loaded, size == 128 || size == 157 || size == 159) << size;
        ASSERT_EQ (program.programData.size(), loaded ? 128u : before.size());

        if (! loaded)
        {
            ASSERT_EQ (program.programData, before);
        }

        // Every 200 inputs the group is reset to basic mode, so later dumps also land on fresh
        // data.
        if (i % 200 == 0)
            group.initialise (Bank_Program::basicMode);

        juce::MemoryBlock dumps (bytes.data(), size);
        group.loadFromSysExDumps (dumps);
        // Every program in the group must stay 128 bytes, whatever the dumps held.
        ASSERT_EQ (group.getProgram (inputs.random.nextInt (40)).size(), 128u);
    }
}

// The system's packing and the instrument's own agree, and unpacking undoes it.
TEST (SysExFuzz, SystemAndInstrumentPackingAgreeOnEveryRecord)
{
    juce::Random random (6);

    for (int i = 0; i < numInputs(); ++i)
    {
        EmulatorPacking::Record record;

        for (auto& b : record)
            b = (juce::uint8) random.nextInt (256);

        // Random records cover every byte value, including the high bit that 7-bit packing has to
        // carry separately.
        const auto packed = SysExPacking::pack (record.data(), record.size());
        const auto instrumentPacked = EmulatorPacking::pack (record);
        ASSERT_EQ (packed, Bytes (instrumentPacked.begin(), instrumentPacked.end()));
        ASSERT_EQ (SysExPacking::unpackSysEx7 (packed.data(), packed.size()), Bytes (record.begin(), record.end()));
    }
}
