/*
 * Drives the global-settings panel's controls by menu choice, press, drag and wheel. Each check
 * looks at the byte stored in the device's globals, the messages the linked instrument receives
 * and the value it files. A global travels as four control changes carrying its NRPN number and
 * value in 7-bit halves, on the channel in use. sentSinceLastLook reads and then clears what the
 * instrument received, so each check sees only messages since the previous look. Further tests
 * cover drag step sizes, limits at each item's named values, hit areas of switches, boxes and the
 * close box, and listener reporting.
 */
#include <gtest/gtest.h>

#include "controls/ControlEmulatorSupport.h"
#include "controls/ControlMouse.h"
#include "editor/globals/Global_Container.h"
#include "support/MessageLoop.h"

// The global-settings panel edits the instrument's globals: every commit
// writes the byte and reaches the instrument as the item's NRPN.
namespace
{
using ControlEmulator::Bytes;
using Messages = std::vector<Bytes>;

// Controllers 99 and 98 carry the NRPN number's high and low 7 bits, and 6 and 38 carry the
// value's; status 0xb0 is a control change on MIDI channel 1. For 1024 and 50 this gives 99:8,
// 98:0, 6:0, 38:50.
Messages nrpnOnChannel1 (int number, int value)
{
    return { { 0xb0, 99, (juce::uint8) (number >> 7) }, { 0xb0, 98, (juce::uint8) (number & 0x7f) },
             { 0xb0, 6, (juce::uint8) (value >> 7) },   { 0xb0, 38, (juce::uint8) (value & 0x7f) } };
}

struct GlobalPanelTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE (link.isConnected());
    }

    MidiCntrState& device()         { return link.device(); }
    GlbCont& control (int item)     { return panel.getControl (item); }
    int stored (int item)           { return device().getGlobals()[(size_t) item]; }

    // Clearing after reading means a later look sees only newer messages. Calling it and dropping
    // the result, as the wheel test does, empties the record before a check.
    Messages sentSinceLastLook()
    {
        auto messages = ControlEmulator::sent (link);
        link.instrument().clearReceived();
        return messages;
    }

    InstrumentLink link;
    // link is declared first, so it is built before the panel takes a reference to its device;
    // swapping the two members would hand the panel an unbuilt device.
    Global_Container panel { link.device() };
};

struct RecordingGlobalListener : Global_Listener
{
    // Keeps every reported code and value in arrival order.
    void globalContainerEvent (int code, int value) override   { events.push_back ({ code, value }); }
    std::vector<std::pair<int, int>> events;
};
}

// Each item through the road a user takes to it; the instrument files the
// value under the same setting the panel shows it in.
TEST_F (GlobalPanelTest, EveryItemReachesTheInstrumentAsItsNrpn)
{
    enum How { menu, drag, press };
    struct Case { int item; How how; int value; int nrpn; };

    // A menu value is chosen with id value + 1 because id 0 means the menu was dismissed; drag
    // cases call setValue directly. The NRPN numbers do not follow item order: item 11 sends 1039
    // and item 12 sends 1037.
    constexpr Case cases[] =
    {
        {  1, drag, 50, 1024 },  {  0, drag, 3, 1025 },  {  3, menu, 3, 1027 },  {  4, menu, 1, 1028 },
        {  5, menu, 2, 1029 },   {  6, menu, 1, 1030 },  {  7, press, 1, 1031 }, {  8, menu, 1, 1032 },
        {  9, menu, 2, 1033 },   { 10, press, 1, 1035 }, { 11, menu, 3, 1039 },  { 12, menu, 2, 1037 },
        { 13, menu, 3, 1040 },   { 14, menu, 2, 1041 },  { 15, menu, 1, 1042 },  { 16, menu, 1, 1043 },
        { 17, menu, 16, 1044 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (globalItemName (c.item).toStdString());
        auto& target = control (c.item);

        if (c.how == menu)
            target.valueMenuChosen (c.value + 1);
        else if (c.how == press)
            target.mouseDown (ControlMouse::at (target, { 10, 10 }));
        else
            target.setValue (c.value);

        EXPECT_EQ (stored (c.item), c.value);
        EXPECT_EQ (sentSinceLastLook(), nrpnOnChannel1 (c.nrpn, c.value));
        EXPECT_EQ (link.instrument().getGlobal (c.item), c.value);
    }
}

TEST_F (GlobalPanelTest, FineAtFiftySendsItsFourControllers)
{
    control (1).setValue (50);
    // 0x63 and 0x62 are controllers 99 and 98. NRPN 1024 splits into 8 and 0, and value 50 into 0
    // and 0x32.
    EXPECT_EQ (sentSinceLastLook(), (Messages { { 0xb0, 0x63, 0x08 }, { 0xb0, 0x62, 0x00 },
                                                { 0xb0, 0x06, 0x00 }, { 0xb0, 0x26, 0x32 } }));
}

TEST_F (GlobalPanelTest, MidiChannelChangesOnlyItsByteAndTravelsOnTheChannelInUse)
{
    device().midiChannel = 3;
    link.instrument().setMidiChannel (3);
    const auto before = device().getGlobals();

    // The new value 5 is sent on channel 3, status 0xb2, the channel in use, and the instrument
    // then reports channel 5 while the device's own midiChannel stays 3.
    control (2).valueMenuChosen (5 + 1);

    auto expected = before;
    expected[2] = 5;
    EXPECT_EQ (device().getGlobals(), expected);
    EXPECT_EQ (sentSinceLastLook(), (Messages { { 0xb2, 99, 8 }, { 0xb2, 98, 2 }, { 0xb2, 6, 0 }, { 0xb2, 38, 5 } }));
    EXPECT_EQ (link.instrument().getMidiChannel(), 5);
    EXPECT_EQ (device().midiChannel.load(), 3);
}

TEST_F (GlobalPanelTest, ChoosingTheValueShownStillSendsButDragAndWheelToTheSameValueDoNot)
{
    device().setGlobal (3, 2);
    // Choosing the value already shown still sends, unlike the wheel and drags below.
    control (3).valueMenuChosen (2 + 1);
    EXPECT_EQ (sentSinceLastLook(), nrpnOnChannel1 (1027, 2));

    // Id 0 is a dismissed menu and sends nothing.
    control (3).valueMenuChosen (0);                     // dismissed
    device().setGlobal (0, 24);
    // Item 0 is already at its top of 24, so neither the wheel notch up nor the drag up and right
    // can raise it.
    control (0).mouseWheelMove (ControlMouse::at (control (0), { 5, 5 }), ControlMouse::wheel (1.0f));
    ControlMouse::drag (control (0), { 20, 30 }, { { 25, 30 }, { 40, 10 } });   // up and right: past the top
    device().setGlobal (1, 0);
    // Item 1 is at 0: the wheel down has nowhere to go, and a 1 px drag is under its 1.5 px step.
    control (1).mouseWheelMove (ControlMouse::at (control (1), { 5, 5 }), ControlMouse::wheel (-1.0f));
    ControlMouse::drag (control (1), { 20, 30 }, { { 21, 30 } });                // under one step

    EXPECT_EQ (sentSinceLastLook(), Messages {});
    EXPECT_EQ (stored (0), 24);
    EXPECT_EQ (stored (1), 0);
}

TEST_F (GlobalPanelTest, KnobDragStepsAndWheel)
{
    struct Case { int item, start; juce::Point<int> to; int expected; };

    // Pressed at (20, 30); right and up raise.
    constexpr Case cases[] =
    {
        { 0, 12, { 26, 30 }, 13 },    // coarse: 6 px a step
        { 0, 12, { 25, 30 }, 12 },
        { 0, 12, { 20, 18 }, 14 },
        { 0, 12, { 14, 36 }, 10 },
        { 0, 12, { 200, 30 }, 24 },   // stops at the maximum
        { 1, 50, { 23, 30 }, 52 },    // fine: 1.5 px a step
        { 1, 50, { 21, 30 }, 50 },
        { 1, 50, { 20, 27 }, 52 },
        { 1, 50, { 20, 200 }, 0 },    // stops at 0
    };

    // Every drag starts at (20, 30), and rightward and upward movement add up. For coarse, (26,
    // 30) is 6 px, one step, while 5 px stays put. 12 px up makes two steps, and 6 px left plus 6
    // px down takes two away. Fine moves 1.5 px a step, so 3 px is two steps and 1 px is none.
    for (const auto& c : cases)
    {
        device().setGlobal (c.item, c.start);
        ControlMouse::drag (control (c.item), { 20, 30 }, { c.to });
        EXPECT_EQ (stored (c.item), c.expected) << "item " << c.item << " to " << c.to.x << "," << c.to.y;
    }

    device().setGlobal (0, 5);
    // One wheel notch moves one step either way: 5 up to 6, then two notches down to 4.
    control (0).mouseWheelMove (ControlMouse::at (control (0), { 5, 5 }), ControlMouse::wheel (1.0f));
    EXPECT_EQ (stored (0), 6);
    control (0).mouseWheelMove (ControlMouse::at (control (0), { 5, 5 }), ControlMouse::wheel (-1.0f));
    control (0).mouseWheelMove (ControlMouse::at (control (0), { 5, 5 }), ControlMouse::wheel (-1.0f));
    EXPECT_EQ (stored (0), 4);
}

// The wheel and a drag stop at the item's last named value: MIDI OUT SELECT
// names 0-2 only, so its top is 2 and nothing else ever reaches the instrument.
TEST_F (GlobalPanelTest, WheelAndDragStayWithinEachItemsNamedValues)
{
    // tops holds each item's highest named value. 120 notches exceed even the top of 100, so each
    // item must stop at its top.
    constexpr int tops[GlobalSettingTable::numItems] = { 24, 100, 16, 3, 1, 2, 2, 1, 1, 2, 1, 3, 2, 3, 3, 3, 1, 16 };

    for (int item = 0; item < GlobalSettingTable::numItems; ++item)
    {
        device().setGlobal (item, 0);

        for (int step = 0; step < 120; ++step)
            control (item).mouseWheelMove (ControlMouse::at (control (item), { 5, 5 }), ControlMouse::wheel (1.0f));

        EXPECT_EQ (stored (item), tops[item]) << "item " << item;
    }

    sentSinceLastLook();
    device().setGlobal (9, 2);
    // Item 9 is already at its top of 2, so this notch stores nothing new and sends nothing; its
    // menu has three entries for 0 to 2.
    control (9).mouseWheelMove (ControlMouse::at (control (9), { 5, 5 }), ControlMouse::wheel (1.0f));
    EXPECT_EQ (stored (9), 2);
    EXPECT_EQ (sentSinceLastLook(), Messages {});
    EXPECT_EQ (control (9).buildValueMenu().getNumItems(), 3);
}

TEST_F (GlobalPanelTest, RightButtonEndsADragAndEditsNothing)
{
    device().setGlobal (0, 12);
    auto& knob = control (0);
    knob.mouseDown (ControlMouse::at (knob, { 20, 30 }));
    // A right-button press during the drag ends it, so the following 60 px drag changes nothing.
    knob.mouseDown (ControlMouse::right (knob, { 20, 30 }));
    knob.mouseDrag (ControlMouse::at (knob, { 80, 30 }, juce::ModifierKeys::leftButtonModifier, { 20, 30 }));
    EXPECT_FALSE (knob.isDragging());
    EXPECT_EQ (stored (0), 12);

    device().setGlobal (7, 0);
    // A right press on the switch does not toggle it either.
    control (7).mouseDown (ControlMouse::right (control (7), { 10, 10 }));
    EXPECT_EQ (stored (7), 0);
}

TEST_F (GlobalPanelTest, SwitchTogglesOnlyFromItsLed)
{
    auto& led = control (10);
    device().setGlobal (10, 0);

    // Presses at x 24 and x 2 are on the LED and toggle; x 25 is past it and stores nothing.
    led.mouseDown (ControlMouse::at (led, { 24, 10 }));
    EXPECT_EQ (stored (10), 1);
    led.mouseDown (ControlMouse::at (led, { 2, 20 }));
    EXPECT_EQ (stored (10), 0);
    led.mouseDown (ControlMouse::at (led, { 25, 10 }));
    EXPECT_EQ (stored (10), 0);

    // A dump's stray byte: the next press switches it off.
    device().setGlobal (10, 7);
    // Any nonzero byte counts as on, so this press stores 0.
    led.mouseDown (ControlMouse::at (led, { 5, 5 }));
    EXPECT_EQ (stored (10), 0);
}

TEST_F (GlobalPanelTest, BoxOpensItsMenuOnlyFromItsTextLine)
{
    auto& box = control (5);
    // y 17 is on the text line and leaves a menu pending; releasing below the line cancels it, and
    // a press at y 18 is already off the line.
    box.mouseDown (ControlMouse::at (box, { 50, 17 }));
    EXPECT_TRUE (box.isMenuPending());
    box.mouseUp (ControlMouse::at (box, { 50, 25 }, {}, { 50, 17 }));   // released below the line
    EXPECT_FALSE (box.isMenuPending());

    box.mouseDown (ControlMouse::at (box, { 50, 18 }));
    EXPECT_FALSE (box.isMenuPending());
}

TEST_F (GlobalPanelTest, ValueMenusOfferNamedValuesWithIdsOneAboveTheValue)
{
    struct Case { int item; std::vector<std::pair<int, std::string>> entries; };

    const Case cases[] =
    {
        { 9, { { 1, "MIDI" }, { 2, "USB" }, { 3, "MIDI/USB" } } },
        { 16, { { 1, "Stereo" }, { 2, "Mono" } } },
        { 14, { { 1, "Curve 1" }, { 2, "Curve 2" }, { 3, "Curve 3" }, { 4, "Curve 4" } } },
    };

    for (const auto& c : cases)
    {
        std::vector<std::pair<int, std::string>> entries;
        const auto menu = control (c.item).buildValueMenu();

        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            // No entry is ticked, and each id is one above the value it names, so id 1 is value 0.
            EXPECT_FALSE (it.getItem().isTicked);
            entries.push_back ({ it.getItem().itemID, it.getItem().text.toStdString() });
        }

        EXPECT_EQ (entries, c.entries) << "item " << c.item;
    }

    // Item 17 names the values 0 to 16, giving 17 entries.
    EXPECT_EQ (control (17).buildValueMenu().getNumItems(), 17);
}

TEST_F (GlobalPanelTest, BytesOutOfEveryRangePaintWithoutReadingPastATextList)
{
    // Every byte at 255 lies beyond each item's range, and painting the snapshot must still
    // finish.
    for (int item = 0; item < GlobalSettingTable::numItems; ++item)
        device().setGlobal (item, 255);

    panel.setSize (740, 400);
    const auto image = panel.createComponentSnapshot (panel.getLocalBounds());
    EXPECT_TRUE (image.isValid());
    // knobFrameFor maps a value and a maximum to a frame: 12 of 24 gives 30, 255 of 24 gives 60
    // and 1 of 100 gives 1.
    EXPECT_EQ (GlbCont::knobFrameFor (255, 24), 60);
    EXPECT_EQ (GlbCont::knobFrameFor (12, 24), 30);
    EXPECT_EQ (GlbCont::knobFrameFor (1, 100), 1);
}

TEST_F (GlobalPanelTest, CloseBoxReportsOnlyInsideItsArea)
{
    RecordingGlobalListener listener;
    panel.setSize (740, 400);
    panel.addListener (&listener);
    // Adding the same listener twice keeps one entry, so each press reports at most once.
    panel.addListener (&listener);
    EXPECT_EQ (panel.getNumListeners(), 1);

    struct Case { int x, y; bool reports; };
    // The close box covers x 714 to 729 and y 9 to 24 inclusive; one pixel outside on any side
    // reports nothing.
    constexpr Case cases[] = { { 714, 9, true }, { 729, 24, true }, { 720, 15, true }, { 713, 15, false },
                               { 730, 15, false }, { 720, 8, false }, { 720, 25, false } };

    for (const auto& c : cases)
    {
        listener.events.clear();
        panel.mouseDown (ControlMouse::at (panel, { c.x, c.y }));
        EXPECT_EQ (listener.events.size(), c.reports ? 1u : 0u) << c.x << "," << c.y;

        if (c.reports && ! listener.events.empty())
        {
            EXPECT_EQ (listener.events.front(), std::make_pair (2222, 0));
        }
    }

    panel.removeListener (&listener);
    EXPECT_EQ (panel.getNumListeners(), 0);
}
