/*
 * Drives an Envel graph directly with synthetic mouse events from ControlMouse. A change listener
 * copies the code and the stages the graph holds at each broadcast. The fixture gives the graph a
 * 202 x 76 area, and press stores its point so that later drags carry it as the mouse-down
 * position. The drag table starts every case from 30 / 30 / 30 / 30 and lists the stages and codes
 * expected, and further tests cover an attack of 0, right presses, a small scale, the delayed
 * release report and corner recomputation.
 */
#include <gtest/gtest.h>

#include "controls/images/StsResor.h"
#include "editor/editbar/Envel.h"
#include "support/MessageLoop.h"
#include "tests/controls/ControlMouse.h"

// The envelope graph under the mouse: what each press and drag does to the
// stages and which codes its change messages carry. Every event is followed
// by a message-loop pass, so each message is seen on its own.
namespace
{
// Copies the code and stages at the moment of each broadcast, because both may change again before
// the test reads them.
struct GraphRecorder : juce::ChangeListener
{
    explicit GraphRecorder (Envel& g) : graph (g)     { graph.addChangeListener (this); }
    // Detaches itself so the graph does not call back into a destroyed recorder.
    ~GraphRecorder() override                          { graph.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        codes.push_back (graph.code);
        stagesSeen.push_back (graph.getStages());
    }

    Envel& graph;
    std::vector<int> codes;
    std::vector<EnvelopeStages> stagesSeen;
};

struct EnvelTest : ::testing::Test
{
    EnvelTest()
    {
        graph.setBounds (0, 0, 202, 76);
    }

    // Runs the loop until a message arrives, or briefly when none comes.
    void settle()
    {
        const auto before = recorder.codes.size();
        // Waits at most 60 ms, so a step that broadcasts nothing costs only that delay.
        MessageLoop::runUntil ([&] { return recorder.codes.size() > before; }, 60);
    }

    void press (juce::Point<int> p, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        // Kept so that later drags report this point as their mouse-down position.
        pressedAt = p;
        graph.mouseDown (ControlMouse::at (graph, p, mods));
        settle();
    }

    void dragTo (juce::Point<int> p)
    {
        graph.mouseDrag (ControlMouse::at (graph, p, juce::ModifierKeys::leftButtonModifier, pressedAt));
        settle();
    }

    // Declared in this order so the images exist before the graph that uses them and the recorder
    // registers with a built graph; destruction runs in reverse, detaching the recorder first.
    StsResor images;
    Envel graph { images };
    GraphRecorder recorder { graph };
    juce::Point<int> pressedAt;
};

// The press records 67, and each drag that changes a stage records 1. A drag that changes nothing,
// such as past 127 or a height change on the peak, records nothing, and a press off every handle
// records nothing at all. Drags move 1.5 px per step: 15 px right is 10 steps (30 to 40), and 9 px
// left is 6 steps (30 to 24).
struct GraphDragCase
{
    const char* what;
    juce::Point<int> pressAt;
    std::vector<juce::Point<int>> through;
    EnvelopeStages expected;
    std::vector<int> codes;
};

// At 30 / 30 / 30 / 30 the peak is at (18.7, 4), the plateau runs from x 32.4
// to 87.2 at y 54.3 and the release ends at (100.9, 68).
const GraphDragCase graphDragCases[]
{
    { "attack 15 px right",            { 19, 4 },   { { 34, 4 } },             { 40, 30, 30, 30 },  { 67, 1 } },
    { "attack right, then back past the press",
                                       { 19, 4 },   { { 34, 4 }, { 16, 4 } },  { 28, 30, 30, 30 },  { 67, 1, 1 } },
    { "attack back to the press value",{ 19, 4 },   { { 34, 4 }, { 19, 4 } },  { 30, 30, 30, 30 },  { 67, 1, 1 } },
    { "attack stops at 0",             { 19, 4 },   { { -200, 4 } },           { 0, 30, 30, 30 },   { 67, 1 } },
    { "attack stops at 127, and further sends nothing",
                                       { 19, 4 },   { { 400, 4 }, { 450, 4 } }, { 127, 30, 30, 30 }, { 67, 1 } },
    { "plateau diagonally: one message",
                                       { 60, 54 },  { { 75, 48 } },            { 30, 40, 34, 30 },  { 67, 1 } },
    { "plateau straight up",           { 60, 54 },  { { 60, 39 } },            { 30, 30, 40, 30 },  { 67, 1 } },
    { "release end left",              { 101, 68 }, { { 92, 68 } },            { 30, 30, 30, 24 },  { 67, 1 } },
    { "a height change on the peak sends nothing",
                                       { 19, 4 },   { { 19, 30 } },            { 30, 30, 30, 30 },  { 67 } },
    { "a press off the handles does nothing",
                                       { 150, 20 }, { { 190, 20 } },           { 30, 30, 30, 30 },  {} },
};
}

TEST_F (EnvelTest, DragsMoveTheirHandlesStagesAndReportEachChange)
{
    for (const auto& c : graphDragCases)
    {
        SCOPED_TRACE (c.what);
        graph.setStages ({ 30, 30, 30, 30 });
        recorder.codes.clear();

        press (c.pressAt);

        for (auto p : c.through)
            dragTo (p);

        EXPECT_EQ (graph.getStages(), c.expected);
        EXPECT_EQ (recorder.codes, c.codes);
        // Releases the mouse and waits for the release timer to stop, so its delayed report lands
        // before the next case clears the codes.
        graph.mouseUp (ControlMouse::at (graph, c.through.back(), {}, c.pressAt));
        MessageLoop::runUntil ([&] { return ! graph.isTimerRunning(); }, 1000);
    }
}

TEST_F (EnvelTest, AttackZeroPutsThePeakOverTheStartWhereItCanBeDragged)
{
    graph.setStages ({ 0, 30, 30, 30 });
    // With attack 0 the peak sits at x 5, over the curve's start; the 6 px drag is 4 steps, giving
    // 4.
    press ({ 5, 4 });
    dragTo ({ 11, 4 });

    EXPECT_EQ (graph.getStages(), (EnvelopeStages { 4, 30, 30, 30 }));
}

TEST_F (EnvelTest, RightPressOrATooSmallScaleReportsNotEditableAndDragsNothing)
{
    press ({ 19, 4 }, juce::ModifierKeys::rightButtonModifier);
    EXPECT_FALSE (graph.isDragging());
    dragTo ({ 40, 4 });

    // A scale of 0.5 is too small to edit, so the press again records notEditable, and neither
    // drag changes a stage.
    graph.scale = 0.5f;
    press ({ 9, 2 });
    EXPECT_FALSE (graph.isDragging());
    dragTo ({ 30, 2 });

    EXPECT_EQ (recorder.codes, (std::vector<int> { Envel::notEditable, Envel::notEditable }));
    EXPECT_EQ (graph.getStages(), (EnvelopeStages { 30, 30, 30, 30 }));
}

TEST_F (EnvelTest, ReleaseReportsTheEndOfTheDragAfterAShortDelay)
{
    press ({ 19, 4 });
    dragTo ({ 34, 4 });
    recorder.codes.clear();

    // The release does not report at once: it starts the timer, and dragFinished arrives within
    // 2000 ms, after which dragging and the timer have both ended.
    graph.mouseUp (ControlMouse::at (graph, { 34, 4 }, {}, { 19, 4 }));
    EXPECT_TRUE (graph.isTimerRunning());
    EXPECT_TRUE (recorder.codes.empty());
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return ! recorder.codes.empty(); }, 2000));

    EXPECT_EQ (recorder.codes, (std::vector<int> { Envel::dragFinished }));
    EXPECT_FALSE (graph.isDragging());
    EXPECT_FALSE (graph.isTimerRunning());
}

TEST_F (EnvelTest, CornersFollowStagesWrittenOneAtATime)
{
    // Only decay is set before the recompute, so the plateau start moves to 18.70 + 127 * 0.45669
    // = 76.70. The 54.8 px plateau then covers x 120 at the unchanged sustain height of 54.3.
    graph.decay = 127.0f;
    graph.computeEnvelopeShape();

    EXPECT_NEAR (graph.getCorners()[2].x, 76.70f, 0.01f);
    EXPECT_EQ (graph.hitTestEnvelopeHandle (120.0f, 54.3f), EnvelopeShape::sustainPlateau);
}
