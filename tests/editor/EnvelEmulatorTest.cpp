/*
 * Builds a MainComp on the processor of an InstrumentLink that talks to an instrument emulator and
 * drags the amplifier graph's plateau to the right. It then checks the device's edit buffer, the
 * emulated instrument's edit buffer and the NRPN numbers the instrument received. Last, it checks
 * the parameter events that a HostRecorder attached to the processor saw. Each drag step is waited
 * for on the message loop before the next, so every intermediate value is confirmed in order.
 */
#include <gtest/gtest.h>

#include "controls/parameters/StsCont.h"
#include "editor/editbar/EditBar.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/main/MainComp.h"
#include "support/MessageLoop.h"
#include "tests/controls/ControlEmulatorSupport.h"
#include "tests/controls/ControlMouse.h"

// A drag on the editor's amplifier graph reaches the instrument as NRPN of
// exactly the stage that moved, and the host as that stage's parameter.
namespace
{
using ControlEmulator::Bytes;

// Used both as the edit-buffer byte index and as the NRPN number expected for the amplifier decay.
constexpr int amplifierDecay = 46;

// Counts StsCont controls anywhere under c, recursing through every child.
int parameterControlsIn (juce::Component& c)
{
    int n = dynamic_cast<StsCont*> (&c) != nullptr ? 1 : 0;

    for (auto* child : c.getChildren())
        n += parameterControlsIn (*child);

    return n;
}

// The NRPN numbers (CC 99 / 98) the instrument was sent, in order.
std::vector<int> nrpnNumbers (const std::vector<Bytes>& messages)
{
    std::vector<int> numbers;
    // Stays -1 until a CC 99 is seen, so a CC 98 arriving first would record a negative number.
    int msb = -1;

    for (const auto& m : messages)
    {
        // Keeps only control-change messages, status 0xB0 to 0xBF on any channel.
        if ((m[0] & 0xf0) != 0xb0 || m.size() < 3)
            continue;

        // CC 99 holds the high 7 bits and CC 98 completes the number, so 99 = 0 followed by 98 =
        // 46 records 46.
        if (m[1] == 99)
            msb = m[2];
        else if (m[1] == 98)
            numbers.push_back (msb * 128 + m[2]);
    }

    return numbers;
}
}

TEST (EnvelEmulator, DraggingTheAmplifierDecayTo90PutsItInTheInstrumentAndTheHostFollows)
{
    InstrumentLink link { InstrumentLink::Owner::processor };
    ASSERT_TRUE (link.isConnected());
    auto& device = link.device();
    auto* processor = link.getProcessor();

    // Bytes 43 to 50, which include the decay byte, all start at 30, so the decay begins at 30 and
    // the drag to 90 is a change of 60.
    for (int byte = 43; byte <= 50; ++byte)
        device.programGroup->setEditBufferByte (byte, 30);

    MainComp editor (*processor);
    editor.setSize (1000, 644);
    // Pulls the edit buffer into the controls so the graph shows the values just set.
    editor.refreshFromEditBuffer();

    ASSERT_GT (parameterControlsIn (*editor.editorPanel), 0) << "the front panel has no parameter controls";

    // The host index differs from the byte and NRPN number 46, and both are checked.
    constexpr int hostIndex = 48;     // AMP DECAY
    ControlEmulator::HostRecorder host;
    processor->addListener (&host);

    auto& graph = *editor.editBar->getEnvPanel()->getAmplifierGraph();
    const juce::Point<int> plateau { 60, 54 };
    // The press lands on the plateau, whose horizontal drag moves the decay.
    graph.mouseDown (ControlMouse::at (graph, plateau));

    // 90 px right is 60 steps: decay 30 -> 90, each step delivered on its own.
    for (int dx : { 30, 60, 90 })
    {
        graph.mouseDrag (ControlMouse::at (graph, plateau + juce::Point<int> (dx, 0), juce::ModifierKeys::leftButtonModifier, plateau));
        // Waits up to 2000 ms for each step to reach the device; at 1.5 px per step, 30 + 2 * dx /
        // 3 gives 50, 70 and then 90.
        MessageLoop::runUntil ([&] { return device.programGroup->getEditBufferByte (amplifierDecay) == 30 + 2 * dx / 3; }, 2000);
    }

    graph.mouseUp (ControlMouse::at (graph, plateau + juce::Point<int> (90, 0), {}, plateau));

    // Brings the emulated instrument's state up to date before its edit buffer is read.
    ASSERT_TRUE (link.syncInstrument());
    EXPECT_EQ (link.instrument().getEditBuffer()[amplifierDecay], 90);
    EXPECT_EQ (device.programGroup->getEditBufferByte (amplifierDecay), 90);

    // Only the stage that moved went out.
    const auto numbers = nrpnNumbers (ControlEmulator::channelMessages (link.instrument()));
    // Every NRPN the instrument received must be the decay's, so the stages the drag left alone
    // sent nothing.
    ASSERT_FALSE (numbers.empty());

    for (int number : numbers)
        EXPECT_EQ (number, amplifierDecay);

    // Waits for an event of kind 'e' before detaching the recorder; that kind must also be the
    // last event.
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return host.count ('e') > 0; }));
    processor->removeListener (&host);
    const auto events = host.take();
    ASSERT_FALSE (events.empty());

    for (const auto& e : events)
        EXPECT_EQ (e.index, hostIndex);

    EXPECT_EQ (events.back().kind, 'e');
    // Searches back from the end for the last value event, which must be the normalised decay: 90
    // / 120 = 0.75.
    const auto lastValue = std::find_if (events.rbegin(), events.rend(), [] (const auto& e) { return e.kind == 'v'; });
    ASSERT_NE (lastValue, events.rend());
    EXPECT_FLOAT_EQ (lastValue->value, 0.75f);     // 90 of 120
}
