/*
 * Checks the processor's fixed identity and its program interface over the group of 40 programs:
 * the host program index, selecting programs, and reading and changing names. Out-of-range indices
 * must change nothing. Selecting a program copies it into the edit buffer and queues state codes
 * for the editor.
 */
#include <gtest/gtest.h>
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/FactoryPrograms.h"
#include "support/SettingsFolder.h"

namespace
{
struct ProcessorPrograms : ::testing::Test
{
    // Each test starts from cleared test settings.
    ProcessorPrograms()  { TestSettings::clear(); }
};
}

TEST_F (ProcessorPrograms, Identity)
{
    VoxletAudioProcessor p;
    EXPECT_EQ (p.getName(), "Dorizar 5 Voxlet");
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_TRUE (p.producesMidi());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (p.getNumPrograms(), 40);
    EXPECT_EQ (p.getLatencySamples(), 0);
    EXPECT_EQ (p.getBusCount (true), 1);
    EXPECT_EQ (p.getBusCount (false), 1);
    EXPECT_FALSE (p.getBus (true, 0)->isEnabledByDefault());
    EXPECT_FALSE (p.getBus (false, 0)->isEnabledByDefault());
    EXPECT_EQ (p.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");

    // The channel-name and stereo-pair calls are deprecated in JUCE, so the warnings are silenced
    // only around them.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    EXPECT_EQ (p.getInputChannelName (0), "1");
    EXPECT_EQ (p.getOutputChannelName (1), "2");
    EXPECT_TRUE (p.isInputChannelStereoPair (0));
    EXPECT_TRUE (p.isOutputChannelStereoPair (0));
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}

TEST_F (ProcessorPrograms, CurrentProgramStartsUnsetAndReadsAsZero)
{
    VoxletAudioProcessor p;
    EXPECT_EQ (p.deviceModel.hostProgramIndex.load(), -1);
    // Reading the current program while it is unset both returns 0 and stores 0 as the index.
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.deviceModel.hostProgramIndex.load(), 0);
}

TEST_F (ProcessorPrograms, SetCurrentProgramLoadsItAndTellsTheEditor)
{
    VoxletAudioProcessor p;
    // Empties the state codes queued so far, so that only those from setCurrentProgram are
    // compared.
    p.deviceModel.takeStateCodes();
    p.setCurrentProgram (7);

    EXPECT_EQ (p.getCurrentProgram(), 7);
    EXPECT_EQ (p.deviceModel.programGroup->getEditBuffer(), p.deviceModel.programGroup->getProgram (7));
    // Expected in exactly this order: the edit buffer change first, then the host program change.
    EXPECT_EQ (p.deviceModel.takeStateCodes(), (std::vector<int> { StateCode::EditBufferChanged, StateCode::HostProgramChanged }));
}

TEST_F (ProcessorPrograms, IndicesOutsideTheFortyProgramsAreIgnored)
{
    VoxletAudioProcessor p;
    p.setCurrentProgram (3);
    const auto before = p.deviceModel.programGroup->getProgramData();
    const auto editBuffer = p.deviceModel.programGroup->getEditBuffer();
    p.deviceModel.takeStateCodes();

    // Indices below zero, just past 39, far past it, and both limits of int.
    for (int index : { -1, 40, 41, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min() })
    {
        p.setCurrentProgram (index);
        p.changeProgramName (index, "Intruder");
        EXPECT_EQ (p.getProgramName (index), "") << index;
    }

    EXPECT_EQ (p.getCurrentProgram(), 3);
    EXPECT_EQ (p.deviceModel.programGroup->getProgramData(), before);
    EXPECT_EQ (p.deviceModel.programGroup->getEditBuffer(), editBuffer);
    EXPECT_TRUE (p.deviceModel.takeStateCodes().empty());
}

TEST_F (ProcessorPrograms, ProgramNamesAreTheProgramGroupsAndRenamingReloadsTheCurrentProgram)
{
    VoxletAudioProcessor p;
    const auto group = FactoryPrograms::factoryGroup (0);
    EXPECT_EQ (p.getProgramName (0), "It's a Dorizar 5");
    EXPECT_EQ (p.getProgramName (4), "Formant Seraphim");

    p.setCurrentProgram (2);
    // Byte 17 of the edit buffer is changed without saving it to the current program.
    p.deviceModel.programGroup->setEditBufferByte (17, 5);   // an unsaved edit
    p.changeProgramName (9, "Renamed");

    EXPECT_EQ (p.getProgramName (9), "Renamed");
    EXPECT_EQ (p.deviceModel.programGroup->getEditBuffer(), p.deviceModel.programGroup->getProgram (2))
        << "the edit buffer is reloaded from the current program, not the renamed one";
}
