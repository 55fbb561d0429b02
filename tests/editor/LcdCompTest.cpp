/*
 * Builds an LCD_Comp on a real processor in its two uses, the edit bar (second argument true) and
 * the write dialog (false), and presses it at given points. The edit bar's presses are counted as
 * ProgramFinderRequested codes taken from the device model. The write dialog's presses show up as
 * the display's code and as change messages counted by MessageCounter.
 */
#include <gtest/gtest.h>

#include "editor/editbar/LCD_Comp.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/MessageLoop.h"
#include "tests/controls/ControlMouse.h"

// Presses on the program display: on the edit bar they ask for the program
// finder, on the write dialog they name the line that was hit.
namespace
{
struct MessageCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

// Keeps only the finder requests among the codes taken from the device.
std::vector<int> finderRequests (MidiCntrState& device)
{
    std::vector<int> found;

    for (auto code : device.takeStateCodes())
        if (code == StateCode::ProgramFinderRequested)
            found.push_back (code);

    return found;
}
}

TEST (LcdComp, AnyPressOnTheEditBarsDisplayAsksForTheFinder)
{
    VoxletAudioProcessor processor;
    auto& device = processor.deviceModel;
    LCD_Comp display (&processor, true);
    MessageCounter messages;
    display.addChangeListener (&messages);
    // Takes the codes pending from construction, so only the presses' requests are counted.
    device.takeStateCodes();

    display.mouseDown (ControlMouse::at (display, { 60, 30 }));
    // A right press in a corner counts as well.
    display.mouseDown (ControlMouse::right (display, { 2, 2 }));
    display.mouseDown (ControlMouse::at (display, { 190, 45 }));
    // Lets any change message arrive before checking that none came.
    MessageLoop::runFor (20);

    EXPECT_EQ (finderRequests (device).size(), 3u);
    EXPECT_EQ (messages.count, 0);
    EXPECT_EQ (display.getCode(), 0);
    display.removeChangeListener (&messages);
}

TEST (LcdComp, WriteDialogsDisplayReportsTheLineThatWasHit)
{
    VoxletAudioProcessor processor;
    LCD_Comp display (&processor, false);
    MessageCounter messages;
    display.addChangeListener (&messages);
    processor.deviceModel.takeStateCodes();

    const struct { int x, y, code; bool message; } presses[]
    {
        { 60, 32, 2, true },     // the name
        { 15, 10, 1, true },     // the location
        { 130, 10, 1, false },   // right of every line: the last code stays, no message
        { 60, 12, 3, true },     // the category
        { 60, 25, 3, false },    // between the lines
    };

    for (const auto& p : presses)
    {
        const auto before = messages.count;
        display.mouseDown (ControlMouse::at (display, { p.x, p.y }));
        // Waits up to 2000 ms when a message is expected, and 30 ms otherwise to give a stray
        // message a chance to show.
        MessageLoop::runUntil ([&] { return messages.count > before; }, p.message ? 2000 : 30);

        EXPECT_EQ (display.getCode(), p.code) << p.x << ", " << p.y;
        EXPECT_EQ (messages.count, before + (p.message ? 1 : 0)) << p.x << ", " << p.y;
    }

    EXPECT_TRUE (finderRequests (processor.deviceModel).empty());
    display.removeChangeListener (&messages);
}
