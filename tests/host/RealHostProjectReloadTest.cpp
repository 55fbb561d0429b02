#include <gtest/gtest.h>

#include "HostState.h"
#include "HostedPlugin.h"
#include "engine/parameters/HostParameterLayout.h"
#include "engine/parameters/ParameterCode.h"
#include "engine/parameters/ProgramParameterTable.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/programs/FactoryPrograms.h"
#include "support/MessageLoop.h"

// What a DAW does with the loaded module when a project is saved and reloaded,
// and when it picks one of the plug-in's programs.
namespace
{
struct ProgramParameter
{
    int hostIndex;
    int code;
    int maximum;
};

// The host parameters that carry a byte of the current program.
std::vector<ProgramParameter> programParameters()
{
    const ProgramParameterTable table;
    std::vector<ProgramParameter> result;

    for (int h = 0; h < HostParameterLayout::firstControllerIndex; ++h)
    {
        const auto code = HostParameterLayout::getParameterCode (table, h);

        if (code < ParameterCode::programNumber)
            result.push_back ({ h, code, (int) table.getMaximum (code) });
    }

    return result;
}

juce::String textOf (int code, int value)
{
    const ProgramParameterTable table;
    return formatParameterValue (table.getDisplayKind (code), value);
}

struct HostedProject : ::testing::Test
{
    HostedPlugin host;
    juce::AudioPluginInstance* plugin = nullptr;
    std::vector<ProgramParameter> parameters = programParameters();

    void SetUp() override
    {
        ASSERT_TRUE (host.prepare());
        plugin = host.instance.get();
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    juce::AudioProcessorParameter& parameter (int hostIndex)
    {
        return *plugin->getParameters()[hostIndex];
    }

    // One block, as the host's playback does, then the message loop.
    void processAndSettle()
    {
        juce::AudioBuffer<float> buffer (2, 512);
        buffer.clear();
        juce::MidiBuffer midi;
        plugin->processBlock (buffer, midi);
        MessageLoop::runFor (30);
    }

    // Every program parameter to a value of its own range; returns the values.
    std::vector<int> automateAll (juce::Random& random)
    {
        std::vector<int> values;

        for (const auto& p : parameters)
        {
            const auto value = random.nextInt (p.maximum + 1);
            values.push_back (value);
            parameter (p.hostIndex).setValueNotifyingHost ((float) value / (float) p.maximum);
        }

        processAndSettle();
        return values;
    }

    // The program parameters of program k of the host's programs as they start.
    std::vector<int> factoryValues (int program) const
    {
        const auto factory = FactoryPrograms::factoryGroup (0);
        std::vector<int> values;

        for (const auto& p : parameters)
            values.push_back (factory[(size_t) (program * 128 + p.code)]);

        return values;
    }

    bool hostReads (const std::vector<int>& values)
    {
        for (size_t i = 0; i < parameters.size(); ++i)
            if (std::abs (parameter (parameters[i].hostIndex).getValue() - (float) values[i] / (float) parameters[i].maximum) > 1.0e-6f)
                return false;

        return true;
    }

    // Picks a host program and lets the host take in its values before going
    // on, as a user does. The host hands what it was told back with the next
    // blocks; a value that did not match would change the program again.
    void chooseProgram (int program)
    {
        plugin->setCurrentProgram (program);
        const auto expected = factoryValues (program);
        MessageLoop::runUntil ([&] { return hostReads (expected); }, 3000);
        processAndSettle();
        processAndSettle();
    }

    void expectParametersRead (const std::vector<int>& values, const char* when)
    {
        for (size_t i = 0; i < parameters.size(); ++i)
        {
            const auto& p = parameters[i];
            EXPECT_NEAR (parameter (p.hostIndex).getValue(), (float) values[i] / (float) p.maximum, 1.0e-6f)
                << when << ", host index " << p.hostIndex;
            EXPECT_EQ (parameter (p.hostIndex).getCurrentValueAsText(), textOf (p.code, values[i]))
                << when << ", host index " << p.hostIndex;
        }
    }
};
}

TEST_F (HostedProject, ReloadBringsBackEveryProgramParameterAndTheProgram)
{
    juce::Random random (8);
    chooseProgram (5);
    const auto saved = automateAll (random);
    expectParametersRead (saved, "before saving");

    juce::MemoryBlock project;
    plugin->getStateInformation (project);

    // The user goes on working after the save.
    chooseProgram (9);
    auto later = automateAll (random);

    for (size_t i = 0; i < later.size(); ++i)
        if (later[i] == saved[i])
            later[i] = (saved[i] + 1) % (parameters[i].maximum + 1);

    for (size_t i = 0; i < parameters.size(); ++i)
        parameter (parameters[i].hostIndex).setValueNotifyingHost ((float) later[i] / (float) parameters[i].maximum);

    processAndSettle();
    expectParametersRead (later, "after further edits");

    plugin->setStateInformation (project.getData(), (int) project.getSize());
    processAndSettle();

    EXPECT_EQ (plugin->getCurrentProgram(), 5);
    expectParametersRead (saved, "after the reload");
}

// A project saved by the earlier version held the stored program at 5144
// instead of the edit buffer: it loads that program as the current one.
TEST_F (HostedProject, ProjectOfTheEarlierVersionLoadsItsStoredProgram)
{
    juce::MemoryBlock project;
    plugin->getStateInformation (project);

    auto component = HostState::componentState (project);
    const auto start = HostState::findBankBlock (component);
    ASSERT_GE (start, 0);
    ASSERT_GE ((int) component.getSize(), start + 5273);

    auto* block = static_cast<juce::uint8*> (component.getData()) + start;
    std::memcpy (block + 5144, block + 24 + 12 * 128, 128);
    block[5272] = 12;
    const auto earlier = HostState::withComponentState (project, component);

    plugin->setStateInformation (earlier.getData(), (int) earlier.getSize());
    processAndSettle();

    EXPECT_EQ (plugin->getCurrentProgram(), 12);
    std::vector<int> program12;

    for (const auto& p : parameters)
        program12.push_back (block[24 + 12 * 128 + p.code]);

    expectParametersRead (program12, "after loading the earlier project");

    juce::MemoryBlock resaved;
    plugin->getStateInformation (resaved);
    auto resavedComponent = HostState::componentState (resaved);
    const auto resavedStart = HostState::findBankBlock (resavedComponent);
    ASSERT_GE (resavedStart, 0);
    EXPECT_EQ (0, std::memcmp (static_cast<const juce::uint8*> (resavedComponent.getData()) + resavedStart, block, 5273))
        << "saved again, it holds the same programs, current program and index";
}

TEST_F (HostedProject, ChoosingAProgramMakesEveryProgramParameterReadIt)
{
    for (int program : { 3, 0, 17 })
    {
        chooseProgram (program);

        EXPECT_EQ (plugin->getCurrentProgram(), program);
        expectParametersRead (factoryValues (program), ("program " + std::to_string (program)).c_str());
    }
}
