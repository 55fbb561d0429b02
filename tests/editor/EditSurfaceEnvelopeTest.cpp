#include <gtest/gtest.h>

#include "controls/ControlEmulatorSupport.h"
#include "controls/parameters/StsCont.h"
#include "tests/editor/EditSurfaceControls.h"
#include "editor/editbar/EditBar.h"
#include "editor/editbar/EnvPanel.h"
#include "editor/editbar/Envel.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/main/MainComp.h"
#include "engine/parameters/HostParameterLayout.h"
#include "support/MessageLoop.h"

// The envelope knobs and the edit bar's two graphs move together: a value from
// elsewhere moves both silently, a graph drag edits the knobs of its section.
namespace
{
using ControlEmulator::Bytes;

struct EditSurfaceEnvelopeTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE (link.isConnected());
        filterGraph.section = 12;
        amplifierGraph.section = 3;
        device().filterEnvelopeDisplay = &filterGraph;
        device().amplifierEnvelopeDisplay = &amplifierGraph;
        link.getProcessor()->addListener (&host);
    }

    void TearDown() override
    {
        link.getProcessor()->removeListener (&host);
        device().filterEnvelopeDisplay = nullptr;
        device().amplifierEnvelopeDisplay = nullptr;
    }

    MidiCntrState& device()   { return link.device(); }

    InstrumentLink link { InstrumentLink::Owner::processor };
    ControlEmulator::HostRecorder host;
    Envel filterGraph { link.device().sharedImages }, amplifierGraph { link.device().sharedImages };
    EditSurface surface { link.getProcessor(), 1.0f };
};
}

TEST_F (EditSurfaceEnvelopeTest, ValuesFromElsewhereMoveKnobAndGraphStageSilently)
{
    struct Case { int parameter; Envel* graph; float Envel::* stage; };
    const Case cases[] =
    {
        { 43, &filterGraph, &Envel::attack },    { 45, &filterGraph, &Envel::decay },
        { 47, &filterGraph, &Envel::sustain },   { 49, &filterGraph, &Envel::release },
        { 44, &amplifierGraph, &Envel::attack }, { 46, &amplifierGraph, &Envel::decay },
        { 48, &amplifierGraph, &Envel::sustain },{ 50, &amplifierGraph, &Envel::release },
    };

    int value = 70;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameter);
        surface.updateParameterControl (c.parameter, ++value);
        EXPECT_EQ (c.graph->*c.stage, (float) value);
        EXPECT_EQ (controlOf (surface, c.parameter)->getValueText(), juce::String (value));
    }

    surface.updateParameterControl (42, 1);     // not an envelope parameter: no graph moves
    EXPECT_EQ (filterGraph.attack, 71.0f);

    MessageLoop::runFor (20);
    EXPECT_EQ (host.count ('v'), 0);
    EXPECT_TRUE (ControlEmulator::sent (link).empty());
}

TEST_F (EditSurfaceEnvelopeTest, AGraphDragSendsOnlyTheStagesThatChanged)
{
    surface.refreshAllControls();
    for (int p = 43; p <= 50; ++p)
    {
        device().programGroup->setEditBufferByte (p, 30);
        surface.updateParameterControl (p, 30);
    }

    amplifierGraph.decay = 90.0f;               // a drag step moved the decay
    amplifierGraph.code = 1;
    surface.applyEnvelopeEdit (&amplifierGraph);

    ASSERT_TRUE (link.syncInstrument());
    const auto nrpns = link.instrument().getReceivedNrpns();
    ASSERT_EQ (nrpns.size(), 1u);
    EXPECT_EQ (nrpns[0].number, 46);
    EXPECT_EQ (nrpns[0].value, 90);
    EXPECT_EQ (link.instrument().getEditBuffer()[46], 90);
    EXPECT_EQ (device().programGroup->getEditBufferByte (46), 90);

    const auto hostIndex = HostParameterLayout::getHostIndexOfCode (device().parameterTable, 46);
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return host.count ('v') > 0; }));
    const auto events = host.take();
    ASSERT_FALSE (events.empty());

    for (const auto& e : events)
        EXPECT_EQ (e.index, hostIndex);

    // The same stages again (a drag step that changed nothing, the end of the drag): nothing goes out.
    amplifierGraph.code = 66;
    surface.applyEnvelopeEdit (&amplifierGraph);
    ASSERT_TRUE (link.syncInstrument());
    EXPECT_EQ (link.instrument().getReceivedNrpns().size(), 1u);
}

// A handle dragged past the top of its range: the knob, the edit buffer and the
// instrument hold 120, and so does the graph, also on the steps that send nothing.
TEST_F (EditSurfaceEnvelopeTest, AGraphDraggedPastTheRangeShowsWhatIsStored)
{
    surface.refreshAllControls();
    for (int p = 43; p <= 50; ++p)
    {
        device().programGroup->setEditBufferByte (p, 30);
        surface.updateParameterControl (p, 30);
    }

    for (float dragged : { 127.0f, 125.0f })
    {
        amplifierGraph.release = dragged;
        amplifierGraph.code = 1;
        surface.applyEnvelopeEdit (&amplifierGraph);

        EXPECT_EQ (device().programGroup->getEditBufferByte (50), 120);
        EXPECT_EQ (controlOf (surface, 50)->getValueText(), "120");
        EXPECT_EQ (amplifierGraph.release, 120.0f) << dragged;
    }

    ASSERT_TRUE (link.syncInstrument());
    const auto nrpns = link.instrument().getReceivedNrpns();
    ASSERT_EQ (nrpns.size(), 1u);
    EXPECT_EQ (nrpns[0].value, 120);
}

TEST_F (EditSurfaceEnvelopeTest, KnobEditsMoveTheirGraphButRightClicksDoNot)
{
    auto* knob = controlOf (surface, 45);
    knob->applyValue (64, true);
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return filterGraph.decay == 64.0f; }));

    // A right press sends request 100 and a change message, and the graph keeps its stage.
    device().programGroup->setEditBufferByte (45, 10);
    knob->mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, juce::ModifierKeys::rightButtonModifier,
                                       1.0f, 0.0f, 0.0f, 0.0f, 0.0f, knob, knob, juce::Time::getCurrentTime(), {},
                                       juce::Time::getCurrentTime(), 1, false));
    MessageLoop::runFor (20);
    EXPECT_EQ (filterGraph.decay, 64.0f);
}

// The whole road, as the editor runs it: the instrument turns the filter
// sustain knob; the editor's knob and graph follow, and the editor sends
// nothing to the instrument for it.
TEST (FrontPanelFromTheInstrument, AnNrpnMovesKnobAndGraphAndTheEditorSendsNothingBack)
{
    InstrumentLink link { InstrumentLink::Owner::processor };
    ASSERT_TRUE (link.isConnected());
    ControlEmulator::HostRecorder host;
    link.getProcessor()->addListener (&host);

    {
        MainComp main (*link.getProcessor());
        auto& surface = *main.editorPanel->getSurface();
        auto& graph = *main.editBar->getEnvPanel()->getFilterGraph();
        ASSERT_TRUE (link.syncInstrument());
        link.instrument().clearReceived();

        link.instrument().sendNrpn (47, 90);
        ASSERT_TRUE (MessageLoop::runUntil ([&] { return graph.sustain == 90.0f; }));
        EXPECT_EQ (controlOf (surface, 47)->getValueText(), "90");
        EXPECT_EQ (link.device().programGroup->getEditBufferByte (47), 90);

        // The host parameter follows.
        const auto hostIndex = HostParameterLayout::getHostIndexOfCode (link.device().parameterTable, 47);
        ASSERT_TRUE (MessageLoop::runUntil ([&] { return host.count ('v') > 0; }));
        MessageLoop::runFor (50);
        const auto events = host.take();
        const auto values = std::count_if (events.begin(), events.end(), [&] (const auto& e) { return e.kind == 'v'; });
        EXPECT_EQ (values, 1);
        EXPECT_EQ (events.front().index, hostIndex);

        // Nothing goes back: not from the knob, the graph or the host's report.
        ASSERT_TRUE (link.syncInstrument (100));
        EXPECT_TRUE (link.instrument().getReceivedNrpns().empty());
    }

    link.getProcessor()->removeListener (&host);
}
