/*
 * Checks the processor's host parameter interface against the device model: the 317 names, the
 * value and text of each parameter kind, clamping, inert indices, and what setParameter does to
 * the edit buffer, the MIDI output and the state codes. Host values are normalised. A stored byte
 * is divided by its parameter's maximum, controllers by 127 or 16383, and the program number by
 * 399. In these cases, setting a value equal to the current one sends and reports nothing.
 */
#include "ChannelMessagesTestSupport.h"
#include "engine/parameters/HostParameterLayout.h"
#include "engine/parameters/ParameterCode.h"
#include "tests/support/HostParameterNames.h"

#include <climits>

// getNumParameters, getParameter, setParameter and the name and text calls are JUCE's deprecated
// index-based API, so their warnings are silenced up to the matching end macro.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
using HostParameters = LinkedProcessorTest;

// Looks up the host index of a code in the given processor's parameter table.
int hostIndexOf (VoxletAudioProcessor& p, int code)
{
    return HostParameterLayout::getHostIndexOfCode (p.deviceModel.parameterTable, code);
}
}

TEST_F (HostParameters, AllNamesThroughTheProcessor)
{
    // 317 host parameters, at indices 0 through 316.
    ASSERT_EQ (processor.getNumParameters(), 317);

    for (int i = 0; i < 317; ++i)
        EXPECT_EQ (processor.getParameterName (i), juce::String (HostParameterNames::names[i])) << "index " << i;

    // Indices one past either end and at the int limits must give an empty name.
    for (int i : { -1, 317, INT_MIN, INT_MAX })
        EXPECT_EQ (processor.getParameterName (i), juce::String()) << "index " << i;
}

TEST_F (HostParameters, ValuesAndTextsOfEveryKind)
{
    struct Case { const char* name; int code; int stored; float value; const char* text; };
    // Bytes are divided by the maximum, 25 becomes 25/120. Fine tune is centred at 60, showing 0,
    // and 70 shows 10. The voice count's maximum is 6; it shows the stored byte plus 1 and shows
    // Chord at 6. Code 17 holding 200 clamps to 1.0, but its text keeps the raw 200.
    const Case cases[] {
        { "oscillator frequency",   0,  25,  25.0f / 120.0f, "C1+" },
        { "fine tune centred",      2,  60,  0.5f,           "0" },
        { "fine tune above",        2,  70,  70.0f / 120.0f, "10" },
        { "switch off",             3,  0,   0.0f,           "OFF" },
        { "switch on",              3,  1,   1.0f,           "ON" },
        { "three-way half",         19, 1,   0.5f,           "HALF" },
        { "three-way full",         19, 2,   1.0f,           "FULL" },
        { "voice count",            53, 2,   2.0f / 6.0f,    "3 Voices" },
        { "voice count chord",      53, 6,   1.0f,           "Chord" },
        { "number",                 89, 127, 1.0f,           "127" },
        { "number at 0",            89, 0,   0.0f,           "0" },
        { "beyond the maximum",     17, 200, 1.0f,           "200" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        model().programGroup->setEditBufferByte (c.code, c.stored);
        const auto index = hostIndexOf (processor, c.code);
        // Host index 0 is the program number, so every code here must map above it.
        ASSERT_GT (index, 0);

        EXPECT_FLOAT_EQ (processor.getParameter (index), c.value);
        EXPECT_EQ (processor.getParameterText (index), juce::String (c.text));
    }
}

TEST_F (HostParameters, ProgramNumberValueAndText)
{
    struct Case { int group; int program; const char* text; };
    // In these cases, groups 0 to 4 show U: and groups 5 to 9 show F:, with the group counted from
    // 1 within its half. The program shows as program / 8 + 1 and program % 8 + 1, so 21 gives 3
    // and 6.
    const Case cases[] { { 0, 0, "U: 1  1  1" }, { 0, 21, "U: 1  3  6" }, { 4, 39, "U: 5  5  8" },
                         { 5, 0, "F:1  1  1" },  { 7, 21, "F:3  3  6" },  { 9, 39, "F:5  5  8" } };

    for (const auto& c : cases)
    {
        model().currentGroup = c.group;
        model().currentProgram = c.program;

        // Group 4, program 39 gives (4 * 40 + 39) / 399 = 199/399, and the top value 9 * 40 + 39 =
        // 399 maps to 1.0.
        EXPECT_FLOAT_EQ (processor.getParameter (0), (float) (c.group * 40 + c.program) / 399.0f);
        EXPECT_EQ (processor.getParameterText (0), juce::String (c.text));
    }
}

TEST_F (HostParameters, ControllerValuesAndTexts)
{
    struct Case { const char* name; int index; float set; float value; const char* text; };
    // Set values round to the nearest step. 0.5 of 127 is 63.5 and reads back 64, 0.5 of 16383
    // gives 8192, and 0.25 of 127 gives 32. Values above 1 clamp to the top; values below 0 and
    // NaN clamp to 0.
    const Case cases[] {
        { "CC# 74",        133, 100.0f / 127.0f, 100.0f / 127.0f, "100" },
        { "CC# 0",         59,  1.0f,            1.0f,            "127" },
        { "AT# 60",        247, 0.5f,            64.0f / 127.0f,  "64" },
        { "pitch bend",    315, 0.5f,            8192.0f / 16383.0f, "8192" },
        { "pressure",      316, 0.25f,           32.0f / 127.0f,  "32" },
        { "clamped above", 60,  7.0f,            1.0f,            "127" },
        { "clamped below", 61,  -1.0f,           0.0f,            "0" },
        { "not a number",  62,  std::numeric_limits<float>::quiet_NaN(), 0.0f, "0" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        processor.setParameter (c.index, c.set);
        EXPECT_FLOAT_EQ (processor.getParameter (c.index), c.value);
        EXPECT_EQ (processor.getParameterText (c.index), juce::String (c.text));
    }
}

TEST_F (HostParameters, IndicesOutsideTheLayoutAreInert)
{
    const auto editBuffer = model().programGroup->getEditBuffer();

    // 1199 and 1200 lie far past the 317 host parameters. The set must change nothing, and the
    // reads give 0 and an empty text.
    for (int i : { -1, 317, 1199, 1200, INT_MIN, INT_MAX })
    {
        processor.setParameter (i, 0.7f);
        EXPECT_EQ (processor.getParameter (i), 0.0f) << i;
        EXPECT_EQ (processor.getParameterText (i), juce::String()) << i;
    }

    EXPECT_EQ (model().programGroup->getEditBuffer(), editBuffer);
    EXPECT_TRUE (model().takeStateCodes().empty());
    EXPECT_TRUE (sent().empty());
}

TEST_F (HostParameters, AutomatingAProgramParameterEditsSendsAndTellsTheEditor)
{
    model().programGroup->setEditBufferByte (17, 10);
    const auto index = hostIndexOf (processor, 17);

    processor.setParameter (index, 10.0f / 120.0f);      // the value already there
    EXPECT_TRUE (sent().empty());
    EXPECT_TRUE (model().takeStateCodes().empty());

    // 0.5 of 120 is 60. It is stored, sent as a full NRPN on channel 1 and reported to the editor.
    processor.setParameter (index, 0.5f);
    EXPECT_EQ (model().programGroup->getEditBufferByte (17), 60);
    EXPECT_EQ (sent(), fullNrpn (1, 17, 60));
    EXPECT_EQ (model().takeStateCodes(), std::vector<int> { StateCode::parameterChanged (17, 60) });
}

TEST_F (HostParameters, AutomatingControllersSendsEachValueOnce)
{
    // Channel 2 puts 1 in the status nibble: 0xe1 pitch bend, 0xb1 control change, 0xa1 poly
    // aftertouch, 0xd1 channel pressure.
    model().midiChannel = 2;

    struct Case { const char* name; int index; float value; std::vector<Bytes> sent; };
    // Pitch bend 0.5 is 8192, LSB 0 and MSB 0x40; 1.0 is 16383, both bytes 0x7f. A value equal to
    // the one sent last sends nothing.
    const Case cases[] {
        { "pitch bend to the centre",  315, 0.5f,             { { 0xe1, 0x00, 0x40 } } },
        { "pitch bend again",          315, 0.5f,             {} },
        { "pitch bend top",            315, 1.0f,             { { 0xe1, 0x7f, 0x7f } } },
        { "control change 74",         133, 100.0f / 127.0f,  { { 0xb1, 74, 100 } } },
        { "control change 74 again",   133, 100.0f / 127.0f,  {} },
        { "poly aftertouch of note 60", 247, 1.0f,            { { 0xa1, 60, 127 } } },
        { "channel pressure",          316, 0.5f,             { { 0xd1, 64 } } },
        { "control change to 0",       133, 0.0f,             { { 0xb1, 74, 0 } } },
    };

    for (const auto& c : cases)
    {
        processor.setParameter (c.index, c.value);
        EXPECT_EQ (sent(), c.sent) << c.name;
    }

    // Controllers are not program parameters, so the editor gets no state codes.
    EXPECT_TRUE (model().takeStateCodes().empty());
}

TEST_F (HostParameters, ProgramNumberAutomationSelectsOnlyWithProgramChangeAutomation)
{
    for (bool automation : { false, true })
    {
        SCOPED_TRACE (automation ? "on" : "off");
        model().programChangeAutomation = automation;
        // Each round starts from program 0 with the state codes drained, so only this
        // setParameter's effects are checked.
        model().selectProgram (0, false, false);
        model().takeStateCodes();
        const auto editBuffer = model().programGroup->getEditBuffer();

        // 127 = 3 * 40 + 7, so the value names group 3, program 7.
        processor.setParameter (0, 127.0f / 399.0f);

        // The current group and program follow in both modes. Only with automation on is the
        // program loaded and sent.
        EXPECT_EQ (model().currentGroup.load(), 3);
        EXPECT_EQ (model().currentProgram.load(), 7);

        if (automation)
        {
            EXPECT_EQ (model().programGroup->getEditBuffer(), model().getGroup (3)->getProgram (7));
            // Bank select on CC 32 with the group, then program change with the program, on
            // channel 1.
            EXPECT_EQ (sent(), (std::vector<Bytes> { { 0xb0, 32, 3 }, { 0xc0, 7 } }));
            EXPECT_EQ (model().takeStateCodes(), std::vector<int> { StateCode::EditBufferChanged });
        }
        else
        {
            EXPECT_EQ (model().programGroup->getEditBuffer(), editBuffer);
            EXPECT_TRUE (sent().empty());
            EXPECT_TRUE (model().takeStateCodes().empty());
        }

        processor.setParameter (0, 127.0f / 399.0f);     // the current program: nothing
        EXPECT_TRUE (sent().empty());
        EXPECT_TRUE (model().takeStateCodes().empty());
        // No host parameter change is queued, since the program number did not move.
        EXPECT_TRUE (model().takeHostParameterChanges().empty());
    }
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
