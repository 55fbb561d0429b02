/*
 * Replaces the edit buffer in six ways and checks each time that the host is told the new value of
 * every program parameter, with no gestures and nothing sent to the instrument. The fixture links
 * a processor to a model and a RecordingHost, whose event log gives the told values to compare
 * with the processor's own parameters. Two further tests check that on the message thread the host
 * hears at once, and that a host program change sends nothing to an emulated instrument.
 */
#include "ChannelMessagesTestSupport.h"
#include "engine/parameters/HostParameterLayout.h"
#include "engine/parameters/ParameterCode.h"
#include "engine/processor/StateBlocks.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/programs/FactoryPrograms.h"
#include "support/EmulatorMessages.h"
#include "support/InstrumentLink.h"
#include "support/MessageLoop.h"

#include <functional>

// After every replacement of the edit buffer the host's parameters read the new
// program: told without gestures, and nothing goes back to the instrument.
namespace
{
// Host index whose told value is checked against the cutoff byte, scaled by its maximum of 120.
constexpr int cutoffHostIndex = 19;

// Byte i is (seed * 7 + i) % 100, so every byte stays below 100.
ByteArray patternProgram (int seed)
{
    ByteArray record (128);

    for (size_t i = 0; i < record.size(); ++i)
        record[i] = (juce::uint8) ((seed * 7 + (int) i) % 100);

    return record;
}

std::vector<int> programParameterIndices (const ProgramParameterTable& table)
{
    std::vector<int> indices;

    // Keeps indices before the controllers whose code is below programNumber, which leaves out
    // index 0, the program number itself.
    for (int h = 0; h < HostParameterLayout::firstControllerIndex; ++h)
        if (HostParameterLayout::getParameterCode (table, h) < ParameterCode::programNumber)
            indices.push_back (h);

    return indices;
}

// The value the host was last told for each host index.
std::map<int, float> toldValues (const RecordingHost& host)
{
    std::map<int, float> told;

    // A later change event overwrites an earlier one, so each index keeps the value it was told
    // last.
    for (const auto& e : host.events())
        if (e.kind == RecordingHost::changed)
            told[e.index] = e.value;

    return told;
}

int countGestures (const RecordingHost& host)
{
    const auto events = host.events();
    // Any event other than a value change counts as a gesture.
    return (int) std::count_if (events.begin(), events.end(), [] (const auto& e) { return e.kind != RecordingHost::changed; });
}

struct HostParameterRefresh : LinkedProcessorTest
{
    // Notifications may arrive through the message loop, so this runs it for up to 3000 ms until
    // every program-parameter index has been told.
    bool runUntilHostHeardAll()
    {
        const auto expected = programParameterIndices (model().parameterTable).size();
        return MessageLoop::runUntil ([&] { return toldValues (host).size() >= expected; }, 3000);
    }

    RecordingHost host { processor };
};
}

TEST_F (HostParameterRefresh, EveryNewEditBufferReachesTheHostWithoutGesturesOrEcho)
{
    const auto record = patternProgram (3);

    struct Case { const char* name; std::function<void()> replace; int expectedCutoff; };
    // Each case replaces the edit buffer and gives the cutoff byte it should leave behind. Host
    // program 3 is factory group 0 record 3, and selection 6 * 40 + 2 is group 6 program 2. The
    // other cases bring in patternProgram (3), a program of all 40s, or the saved project with
    // that byte set to 90.
    const Case cases[] {
        { "host program",       [&] { processor.setCurrentProgram (3); },
                                FactoryPrograms::factoryGroup (0)[3 * 128 + cutoff] },
        { "program selection",  [&] { model().selectProgram (6 * 40 + 2, false, false); },
                                model().getGroup (6)->getProgram (2)[cutoff] },
        { "edit-buffer dump",   [&] { const auto dump = EmulatorMessages::editBufferDump ([&] {
                                          EmulatorPacking::Record r {};
                                          std::copy (record.begin(), record.end(), r.begin());
                                          return r; }());
                                      model().handleDeviceSysEx (juce::MemoryBlock (dump.data(), dump.size())); },
                                record[cutoff] },
        { "library apply",      [&] { model().storeProgram (false, 0, 0, juce::MemoryBlock (record.data(), 128)); },
                                record[cutoff] },
        { "preset",             [&] { juce::MemoryBlock preset (StateBlocks::programStateHeader(), 28);
                                      ByteArray program (128, 40);
                                      preset.append (program.data(), 128);
                                      processor.setCurrentProgramStateInformation (preset.getData(), (int) preset.getSize()); },
                                40 },
        { "project reload",     [&] { juce::MemoryBlock project;
                                      processor.getStateInformation (project);
                                      project[StateBlocks::bankEditBufferOffset + cutoff] = 90;
                                      processor.setStateInformation (project.getData(), (int) project.getSize()); },
                                90 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Clearing before each case keeps an earlier case's events out of the told values.
        host.clear();
        c.replace();

        ASSERT_TRUE (runUntilHostHeardAll());
        const auto told = toldValues (host);

        for (auto h : programParameterIndices (model().parameterTable))
        {
            ASSERT_EQ (told.count (h), 1u) << "host index " << h;
            // Each told value must equal what the processor now reports, not just any value.
            EXPECT_FLOAT_EQ (told.at (h), processor.getParameter (h)) << "host index " << h;
        }

        EXPECT_EQ (model().programGroup->getEditBufferByte (cutoff), c.expectedCutoff);
        // The told value is the byte over the cutoff's maximum, so 90 is told as 0.75.
        EXPECT_FLOAT_EQ (told.at (cutoffHostIndex), (float) c.expectedCutoff / 120.0f);
        EXPECT_EQ (told.count (0), 0u) << "the program number follows its own option";
        EXPECT_EQ (countGestures (host), 0);
        EXPECT_TRUE (sent().empty()) << "nothing goes back to the instrument";
    }
}

TEST_F (HostParameterRefresh, OnTheMessageThreadTheHostHearsAtOnce)
{
    processor.setCurrentProgram (3);
    // On the message thread, setCurrentProgram notifies before it returns, so every program index
    // has been told without running the loop.
    EXPECT_EQ (toldValues (host).size(), programParameterIndices (model().parameterTable).size());

    // The change message that follows has nothing left to tell.
    host.clear();
    MessageLoop::runFor (30);
    EXPECT_TRUE (host.events().empty());
}

TEST (HostParameterRefreshWithInstrument, ChoosingAHostProgramSendsNothingToTheInstrument)
{
    InstrumentLink link (InstrumentLink::Owner::processor);
    ASSERT_TRUE (link.isConnected());
    auto& processor = *link.getProcessor();
    RecordingHost host (processor);

    // Syncing first and then clearing leaves only later messages in the instrument's log.
    ASSERT_TRUE (link.syncInstrument());
    link.instrument().clearReceived();

    processor.setCurrentProgram (3);
    MessageLoop::runFor (30);

    const auto program3 = FactoryPrograms::factoryGroup (0);

    for (auto h : programParameterIndices (link.device().parameterTable))
    {
        const auto code = HostParameterLayout::getParameterCode (link.device().parameterTable, h);
        // Each parameter's text is the factory byte at 3 * 128 + code, formatted by its display
        // kind, so a program parameter's code is also its byte offset in the record.
        EXPECT_EQ (processor.getParameterText (h),
                   formatParameterValue (link.device().parameterTable.getDisplayKind (code), program3[(size_t) (3 * 128 + code)]));
    }

    ASSERT_TRUE (link.syncInstrument());
    // The second sync adds its marker, so any message caused by the program change would raise the
    // count.
    EXPECT_EQ (link.instrument().received().entries().size(), 1u) << "only the test's own marker";
}
