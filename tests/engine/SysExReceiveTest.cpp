/*
 * Feeds whole SysEx messages into a fresh MidiCntrState, one MidiMessage at a time, and checks
 * what each one changes: stored programs, the edit buffer, the current group and program, the
 * globals, the MIDI channel, and the state codes the model posts. The fixture clears stored
 * settings, builds the model and drains its startup codes, so codes() in a test returns only what
 * that test's messages posted. Program and edit dumps are built with the emulator's packing, while
 * globalsDump writes its bytes raw. Malformed, oversized and partial input must change nothing.
 * Bulk transfers are driven by setting the model's transfer flags and calling requestChainProgram
 * before the dumps arrive.
 */
#include <gtest/gtest.h>
#include "engine/device/MidiCntrState.h"
#include "tests/support/EmulatorMessages.h"
#include "support/SettingsFolder.h"

namespace
{
// Every seventh byte or so has bit 7 set, the last two bytes included.
ByteArray numberedRecord (int seed)
{
    // For seed 1, byte 0 is 13 and byte 20 is 153, which is above 0x7F, so the dump's packing must
    // carry a bit 7 that raw SysEx data bytes cannot hold.
    ByteArray record (128);

    for (size_t i = 0; i < record.size(); ++i)
        record[i] = (juce::uint8) ((int) i * 7 + seed * 13);

    // For seeds 0 to 127, both tail bytes keep bit 7 set: seed 1 gives 0x81 and 0xFE.
    record[126] = (juce::uint8) (0x80 | seed);
    record[127] = (juce::uint8) (0xff - seed);
    return record;
}

EmulatorPacking::Record asRecord (const ByteArray& bytes)
{
    // Copies the first record.size() bytes, so the input must hold at least that many; any extra
    // bytes are dropped.
    EmulatorPacking::Record record {};
    std::copy (bytes.begin(), bytes.begin() + (long) record.size(), record.begin());
    return record;
}

// Dumps as the instrument builds them, with its own packing.
ByteArray programDump (int group, int program, const ByteArray& record)
{
    return EmulatorMessages::programDump (group, program, asRecord (record));
}

ByteArray editBufferDump (const ByteArray& record)
{
    return EmulatorMessages::editBufferDump (asRecord (record));
}

ByteArray globalsDump (const ByteArray& settings)
{
    // The settings follow this header unpacked, so each byte can land in the globals exactly as
    // written.
    ByteArray dump { 0xF0, 0x01, 0x32, 0x0F };

    for (auto b : settings)
        dump.push_back (b);

    dump.push_back (0xF7);
    return dump;
}

struct SysExReceive : ::testing::Test
{
    SysExReceive()
    {
        // Cleared before the model is built, so preferences saved by an earlier test cannot reach
        // its constructor.
        TestSettings::clear();
        model = std::make_unique<MidiCntrState>();
        // Drains the codes posted during construction, leaving codes() with only what the test
        // itself caused.
        model->takeStateCodes();
    }

    void receive (const ByteArray& bytes)
    {
        // The whole array becomes one MidiMessage with no source device.
        model->handleIncomingMidiMessage (nullptr, juce::MidiMessage (bytes.data(), (int) bytes.size()));
    }

    std::vector<int> codes()   { return model->takeStateCodes(); }

    std::unique_ptr<MidiCntrState> model;
};
}

TEST_F (SysExReceive, ProgramDumpOutsideATransferIsStoredAndBecomesTheEditBuffer)
{
    const auto record = numberedRecord (1);
    // Neither bulkReceive nor transferActive is set, so the dump counts as a single received
    // program: it is stored in group 7 and also loaded as the edit buffer.
    receive (programDump (7, 21, record));

    EXPECT_EQ (model->getGroup (7)->getProgram (21), record);
    EXPECT_EQ (model->programGroup->getEditBuffer(), record);
    EXPECT_EQ (model->currentGroup.load(), 7);
    EXPECT_EQ (model->currentProgram.load(), 21);
    // Order matters: the group change is posted before the edit buffer change.
    EXPECT_EQ (codes(), (std::vector<int> { StateCode::GroupDataChanged, StateCode::EditBufferChanged }));
}

TEST_F (SysExReceive, EditBufferDumpReplacesTheEditBuffer)
{
    const auto record = numberedRecord (2);
    receive (editBufferDump (record));

    EXPECT_EQ (model->programGroup->getEditBuffer(), record);
    EXPECT_EQ (codes(), (std::vector<int> { StateCode::EditBufferChanged }));
}

TEST_F (SysExReceive, LongerDumpsAreAcceptedAndTheirTailIgnored)
{
    const auto record = numberedRecord (3);
    auto dump = programDump (1, 2, record);
    // The two extra bytes go just before the final F7, so the dump is two bytes longer than the
    // packing produces.
    dump.insert (dump.end() - 1, { 0x11, 0x22 });
    receive (dump);
    EXPECT_EQ (model->getGroup (1)->getProgram (2), record);
}

TEST_F (SysExReceive, MalformedInputChangesNothing)
{
    const auto record = numberedRecord (4);
    auto shortProgram = programDump (1, 1, record);
    shortProgram.erase (shortProgram.end() - 2);            // 158 bytes
    auto shortEdit = editBufferDump (record);
    shortEdit.erase (shortEdit.end() - 2);                  // 156 bytes
    auto wrongFamily = programDump (1, 1, record);
    // Index 2 is the byte this case names the family byte; every other byte stays valid.
    wrongFamily[2] = 0x31;
    auto noEnd = programDump (1, 1, record);
    noEnd.pop_back();
    auto editNoEnd = editBufferDump (record);
    // Keeps the length but replaces the terminating F7, unlike noEnd, which is one byte short.
    editNoEnd.back() = 0x00;

    const std::pair<const char*, ByteArray> cases[] {
        { "158-byte program dump",   shortProgram },
        { "156-byte edit dump",      shortEdit },
        { "wrong family byte",       wrongFamily },
        { "group above 9",           programDump (10, 0, record) },
        { "group 127",               programDump (127, 0, record) },
        { "program above 39",        programDump (0, 40, record) },
        { "identity reply",          { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, 0x32, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 } },
        { "program dump without F7", noEnd },
        { "edit dump without F7",    editNoEnd },
        { "three bytes",             { 0xF0, 0x01, 0x32 } },
        { "empty SysEx",             { 0xF0, 0xF7 } },
        { "other kind",              { 0xF0, 0x01, 0x32, 0x04, 0x00, 0xF7 } },
        { "request echoed back",     { 0xF0, 0x01, 0x32, 0x05, 0x01, 0x02, 0xF7 } },
    };

    const auto groupsBefore = model->getGroup (0)->getProgramData();
    const auto editBefore = model->programGroup->getEditBuffer();

    for (const auto& [name, bytes] : cases)
    {
        receive (bytes);
        EXPECT_TRUE (codes().empty()) << name;
        EXPECT_EQ (model->programGroup->getEditBuffer(), editBefore) << name;
        // If a malformed case wrote program 1 of group 1, it would no longer match program 1 of
        // group 6; the check relies on both starting equal.
        EXPECT_EQ (model->getGroup (1)->getProgram (1), model->getGroup (6)->getProgram (1)) << name;
        EXPECT_EQ (model->currentGroup.load(), 0) << name;
    }

    // Checked once, after all cases: the out-of-range cases name group 0 or program 0, and none of
    // them may have landed anywhere in group 0.
    EXPECT_EQ (model->getGroup (0)->getProgramData(), groupsBefore);
}

TEST_F (SysExReceive, GlobalsDumpOfAnyLength)
{
    // Lengths 0 to 130 cover dumps both shorter and longer than the 100 bytes checked below.
    for (int length = 0; length <= 130; ++length)
    {
        // Reset each round, so bytes a dump does not carry show as 0xAA and the channel as 5.
        model->globals.fill (0xAA);
        model->midiChannel = 5;
        ByteArray settings ((size_t) length);

        for (int i = 0; i < length; ++i)
            settings[(size_t) i] = (juce::uint8) (i == 2 ? 9 : i + 1);

        receive (globalsDump (settings));

        const auto globals = model->getGlobals();

        for (int i = 0; i < 100; ++i)
            ASSERT_EQ (globals[(size_t) i], i < length ? settings[(size_t) i] : 0xAA) << "length " << length << " byte " << i;

        EXPECT_TRUE (model->globalsReceived.load());
        EXPECT_EQ (model->midiChannel.load(), length > 2 ? 9 : 5) << "a dump without the channel byte keeps the channel";
        EXPECT_EQ (codes().back(), StateCode::GlobalsReceived);
    }
}

TEST_F (SysExReceive, GlobalsChannelByte)
{
    struct Case { int channelByte; int expected; bool announced; };
    // Channel bytes 1 to 16 are taken as they are, while 0, 17 and 0x7F fall back to 1. A change
    // is announced only when the new channel differs from the 1 set before, so byte 1 and the
    // fallbacks post no MidiChannelChanged.
    const Case cases[] { { 0, 1, false }, { 1, 1, false }, { 16, 16, true }, { 17, 1, false },
                         { 0x7F, 1, false }, { 12, 12, true } };

    for (const auto& c : cases)
    {
        model->midiChannel = 1;
        // Preference byte 6 is reset together with the channel, because the dump must write the
        // new channel there as well.
        model->setPreferenceByte (6, 1);
        receive (globalsDump ({ 0, 0, (juce::uint8) c.channelByte, 0 }));

        EXPECT_EQ (model->midiChannel.load(), c.expected) << c.channelByte;
        EXPECT_EQ (model->getPreferenceByte (6), c.expected) << c.channelByte;
        const auto posted = codes();
        EXPECT_EQ (std::count (posted.begin(), posted.end(), StateCode::MidiChannelChanged), c.announced ? 1 : 0) << c.channelByte;
    }
}

TEST_F (SysExReceive, EmptyGlobalsDumpOnlySaysOnLine)
{
    model->globals.fill (3);
    // Requesting posts GlobalsRequested but leaves globalsReceived false until a dump arrives.
    model->requestGlobals();
    EXPECT_FALSE (model->globalsReceived.load());
    EXPECT_EQ (codes(), (std::vector<int> { StateCode::GlobalsRequested }));

    // A globals header with no settings marks the globals received, yet keeps the 3 written into
    // byte 0.
    receive ({ 0xF0, 0x01, 0x32, 0x0F, 0xF7 });
    EXPECT_TRUE (model->globalsReceived.load());
    EXPECT_EQ (model->getGlobals()[0], 3);
    EXPECT_EQ (codes(), (std::vector<int> { StateCode::GlobalsReceived }));
}

TEST_F (SysExReceive, RealTimeBytesNeverEnterTheBuffer)
{
    const auto record = numberedRecord (5);
    const auto dump = programDump (2, 3, record);

    // An unterminated start, clock bytes, then the whole dump.
    receive ({ 0xF0, 0x01, 0x32 });
    // These clock bytes arrive inside the unfinished SysEx and must not be appended to it.
    for (int i = 0; i < 1000; ++i)
        receive ({ 0xF8 });

    // At most the three start bytes may remain.
    EXPECT_TRUE (model->sysexReceiveBuffer.size() <= 3);
    // The dump's own F0 must start over, as the stored record below shows.
    receive (dump);
    EXPECT_EQ (model->getGroup (2)->getProgram (3), record);
}

TEST_F (SysExReceive, OversizedSysExIsDropped)
{
    // Ten bytes over the limit, with header bytes 0, 2 and 3 set as in a globals dump.
    ByteArray huge (MidiCntrState::maxSysExSize + 10, 0x10);
    huge.front() = 0xF0;
    huge[2] = 0x32;
    huge[3] = 0x0F;
    huge.back() = 0xF7;
    receive (huge);

    // Dropped entirely, not kept as a truncated start.
    EXPECT_TRUE (model->sysexReceiveBuffer.empty());
    EXPECT_FALSE (model->globalsReceived.load());
    EXPECT_TRUE (codes().empty());
}

TEST_F (SysExReceive, PartialSysExFlushesWhatAnEarlierMessageLeft)
{
    receive ({ 0xF0, 0x01, 0x32, 0x0F, 0x01 });   // no F7: stays in the buffer
    EXPECT_EQ (model->sysexReceiveBuffer.size(), 5u);

    const juce::uint8 piece[] { 0xF0, 0x01 };
    // A partial piece from the port discards the unterminated bytes left by the earlier message
    // instead of joining them.
    model->handlePartialSysexMessage (nullptr, piece, 2, 0.0);

    EXPECT_TRUE (model->sysexReceiveBuffer.empty());
    EXPECT_FALSE (model->globalsReceived.load()) << "an unterminated message is not a dump";
}

TEST_F (SysExReceive, BulkReceiveStoresWithoutTouchingTheEditBuffer)
{
    const auto editBefore = model->programGroup->getEditBuffer();
    model->bulkReceive = true;
    model->transferActive = true;
    model->transferMode = 0;
    // Program 0 of group 3 is set as the awaited answer before the first dump arrives.
    model->requestChainProgram (3, 0);

    for (int p = 0; p < 40; ++p)
        receive (programDump (3, p, numberedRecord (p)));

    for (int p = 0; p < 40; ++p)
        EXPECT_EQ (model->getGroup (3)->getProgram (p), numberedRecord (p));

    EXPECT_EQ (model->programGroup->getEditBuffer(), editBefore);

    // One progress code per program, in arrival order, then GroupDataChanged and TransferFinished
    // once the last program, 39, is stored.
    std::vector<int> expected;
    for (int p = 0; p < 40; ++p)
        expected.push_back (StateCode::transferProgress (3, p));
    expected.push_back (StateCode::GroupDataChanged);
    expected.push_back (StateCode::TransferFinished);
    EXPECT_EQ (codes(), expected);
}

TEST_F (SysExReceive, TransferModeDecidesWhereTheChainEnds)
{
    struct Case { int mode; int group; bool ends; };
    // From the cases: mode 7 goes on after group 2 but ends at group 4, modes 8 and 9 go on below
    // group 9 and end at it, and mode 0 or an unknown mode such as 42 ends the chain at once.
    const Case cases[] { { 7, 2, false }, { 7, 4, true }, { 8, 5, false }, { 8, 9, true },
                         { 9, 4, false }, { 9, 9, true }, { 0, 3, true }, { 42, 0, true } };

    for (const auto& c : cases)
    {
        model->bulkReceive = true;
        model->transferActive = true;
        model->transferMode = c.mode;
        // Program 39 is the last of a group, so its dump is where the chain either moves on or
        // ends.
        model->requestChainProgram (c.group, 39);
        receive (programDump (c.group, 39, numberedRecord (0)));

        const auto posted = codes();
        const bool ended = std::find (posted.begin(), posted.end(), StateCode::TransferFinished) != posted.end();
        EXPECT_EQ (ended, c.ends) << "mode " << c.mode << " group " << c.group;

        if (! c.ends)
        {
            // Moving on sets the next group to request and restarts the tick counter.
            EXPECT_EQ (model->transmitStartGroup.load(), c.group + 1);
            EXPECT_EQ (model->transmitTicks.load(), 0);
        }
    }
}

TEST_F (SysExReceive, BulkReceiveWithoutAnActiveTransferOnlyStores)
{
    // transferActive keeps the fresh fixture model's value, so only bulkReceive is switched on.
    model->bulkReceive = true;
    model->requestChainProgram (4, 39);   // the answer awaited when the transfer ended
    receive (programDump (4, 39, numberedRecord (9)));
    EXPECT_EQ (model->getGroup (4)->getProgram (39), numberedRecord (9));
    // With no active transfer nothing is posted, not even GroupDataChanged.
    EXPECT_TRUE (codes().empty());
}
