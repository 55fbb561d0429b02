/*
 * Unit tests for StsCont, the control bound to one parameter of the processor's device model, and
 * for KnobMath, the arithmetic behind its knob. The fixture's bound() creates a control, binds it
 * to an index and writes a starting byte to the edit buffer; stored() reads that byte back, so
 * each test can check both what the control shows and what it wrote. The tests cover placement and
 * scaling, clamping, drag and wheel edits, the press cycle of each button kind, right-click
 * requests, change messages and the LEDs each kind lights.
 */
#include <gtest/gtest.h>

#include "ControlMouse.h"
#include "controls/parameters/KnobMath.h"
#include "controls/parameters/StsCont.h"
#include "engine/parameters/ControlKind.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/MessageLoop.h"

namespace
{
constexpr int knobParameter = 0;         // OSC A FREQ, 0-120
constexpr int buttonParameter = 3;       // lit button, 0-1
constexpr int threeWayParameter = 19;    // FILTER KEYBOARD, 0-2
constexpr int twoLedParameter = 20;      // REV, 0-1
constexpr int leftHalfParameter = 38;
constexpr int rightHalfParameter = 42;
constexpr int envelopeParameter = 44;

// Counts change messages from a control; they arrive through the message loop, so the tests run it
// before reading count.
struct KnobChanges : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override   { ++count; }
    int count = 0;
};

struct StsContTest : ::testing::Test
{
    // The control is bound before the byte is written; the caller owns the returned control.
    std::unique_ptr<StsCont> bound (int index, int storedValue)
    {
        auto control = std::make_unique<StsCont> (&processor);
        control->bindToParameter (index);
        processor.deviceModel.programGroup->setEditBufferByte (index, storedValue);
        return control;
    }

    int stored (int index) const   { return processor.deviceModel.programGroup->getEditBufferByte (index); }

    VoxletAudioProcessor processor;
};
}

//==============================================================================
TEST (KnobMath, FramesForValuesRoundHalvesToEven)
{
    // The frame is 60 * (value - minimum) / (maximum - minimum), rounded half to even and limited
    // to 0-60.
    struct Case { int value, minimum; float maximum; int frame; };
    const Case cases[] =
    {
        { 60, 0, 120.0f, 30 }, { 119, 0, 120.0f, 60 }, { 1, 0, 120.0f, 0 },     // 59.5 -> 60, 0.5 -> 0
        { 0, 0, 120.0f, 0 }, { 120, 0, 120.0f, 60 }, { 3, 0, 120.0f, 2 },        // 1.5 -> 2
        { 5, 0, 120.0f, 2 }, { 7, 0, 120.0f, 4 },                                // 2.5 -> 2, 3.5 -> 4
        { 1, 0, 1.0f, 60 }, { 0, 0, 1.0f, 0 }, { 1, 0, 2.0f, 30 },
        { 200, 0, 120.0f, 60 }, { -10, 0, 120.0f, 0 },                           // limited to 0..60
        { 5, 0, 0.0f, 0 }, { 5, 7, 7.0f, 0 },                                    // no range: never divides
    };

    // With maximum 1, value 1 is the full 60 frames; with maximum 2 it is half, 30.
    for (const auto& c : cases)
        EXPECT_EQ (KnobMath::frameFor (c.value, c.minimum, c.maximum), c.frame) << c.value << " in " << c.minimum << ".." << c.maximum;
}

TEST (KnobMath, DragsToValues)
{
    // Travel is dx - dy pixels, so up and right raise; a maximum of 15 or more moves one step per
    // 1.5 px, a smaller one one step per 15 px.
    struct Case { int start, dx, dy; float maximum; int value; };
    // Maximums 14 and 15 straddle the switch between rates: 30 px up gives 2 steps or 20, and the
    // 20 shows the result is not capped at the maximum.
    const Case cases[] =
    {
        { 20, 0, -15, 120.0f, 30 },     // 15 px up, 1.5 px per step
        { 20, -15, -15, 120.0f, 20 },   // up and left cancel
        { 20, 15, 0, 120.0f, 30 },      // right raises
        { 20, 0, 15, 120.0f, 10 },      // down lowers
        { 20, 0, -1, 120.0f, 20 },      // less than a step
        { 0, 0, -15, 1.0f, 1 },         // few values: 15 px per step
        { 0, 0, -14, 1.0f, 0 },
        { 1, 0, 15, 1.0f, 0 },
        { 0, 0, -30, 14.0f, 2 },
        { 0, 0, -30, 15.0f, 20 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (KnobMath::dragValue (c.start, c.dx, c.dy, c.maximum), c.value) << c.start << " by " << c.dx << "," << c.dy;
}

//==============================================================================
TEST_F (StsContTest, BindingPlacesTheControlAndScalingTruncates)
{
    // Section frame lists 0 and 1 give the knob's section an x origin of 100 and a y origin of 50.
    auto& table = processor.deviceModel.parameterTable;
    table.sectionFrames[0].resize (16);
    table.sectionFrames[1].resize (16);
    table.sectionFrames[0].set (table.getSectionId (knobParameter), 100);
    table.sectionFrames[1].set (table.getSectionId (knobParameter), 50);

    auto knob = bound (knobParameter, 0);
    EXPECT_EQ (knob->getControlKind(), ControlKind::knob);
    // Bounds are the section's origin plus the control's table offset, with 4 more rows down.
    EXPECT_EQ (knob->getBounds(), juce::Rectangle<int> (100 + table.controlX[0], 50 + table.controlY[0] + 4,
                                                        table.controlWidth[0], table.controlHeight[0]));
    knob->setScale (0.7f);
    const auto base = knob->getBaseBounds();
    // Each scaled edge is truncated, not rounded: a base x of 105 at 0.7 gives 73.5 and so 73.
    EXPECT_EQ (knob->getBounds(), juce::Rectangle<int> ((int) (0.7f * base.getX()), (int) (0.7f * base.getY()),
                                                        (int) (0.7f * base.getWidth()), (int) (0.7f * base.getHeight())));
}

TEST_F (StsContTest, ValuesAreClampedToTheParameterRange)
{
    auto knob = bound (knobParameter, 0);
    // The knob's range is 0-120 and the button's 0-1.
    EXPECT_EQ (knob->clampValue (121), 120);
    EXPECT_EQ (knob->clampValue (-5), 0);
    EXPECT_EQ (knob->clampValue (77), 77);

    auto button = bound (buttonParameter, 0);
    EXPECT_EQ (button->clampValue (5), 1);

    auto beyondTable = std::make_unique<StsCont> (&processor);
    // An index past the table clamps every value to 0 and reads 0 as stored.
    beyondTable->bindToParameter (200);
    EXPECT_EQ (beyondTable->clampValue (5), 0);
    EXPECT_EQ (beyondTable->getStoredValue(), 0);
}

TEST_F (StsContTest, KnobDragEditsTheStoredByteAndItsFrame)
{
    auto knob = bound (knobParameter, 20);
    // 15 px up from y 30 is 10 steps: 20 becomes 30, at frame 30 * 60 / 120 = 15.
    ControlMouse::drag (*knob, { 20, 30 }, { { 20, 23 }, { 20, 15 } });
    EXPECT_EQ (stored (knobParameter), 30);
    EXPECT_EQ (knob->getKnobFrame(), 15);
    EXPECT_EQ (knob->getLastChosenValue(), 30);
    EXPECT_EQ (knob->getValueText(), "D#1");     // quarter tones from C0

    // 15 px left and 15 up cancel, so the byte stays 30.
    ControlMouse::drag (*knob, { 20, 30 }, { { 5, 15 } });        // up and left
    EXPECT_EQ (stored (knobParameter), 30);

    // 300 px up is 200 steps, clamped to 120 at frame 60.
    ControlMouse::drag (*knob, { 20, 300 }, { { 20, 0 } });       // far up stops at the maximum
    EXPECT_EQ (stored (knobParameter), 120);
    EXPECT_EQ (knob->getKnobFrame(), 60);

    knob->mouseDrag (ControlMouse::at (*knob, { 20, 400 }));      // no drag without a press
    EXPECT_EQ (stored (knobParameter), 120);
}

TEST_F (StsContTest, WheelStepsByOneOnEveryKind)
{
    auto knob = bound (knobParameter, 119);
    // Any positive delta is one step up, any negative one step down, zero does nothing, and 120
    // cannot be passed.
    knob->mouseWheelMove (ControlMouse::at (*knob, { 1, 1 }), ControlMouse::wheel (0.5f));
    EXPECT_EQ (stored (knobParameter), 120);
    knob->mouseWheelMove (ControlMouse::at (*knob, { 1, 1 }), ControlMouse::wheel (0.5f));
    EXPECT_EQ (stored (knobParameter), 120);
    knob->mouseWheelMove (ControlMouse::at (*knob, { 1, 1 }), ControlMouse::wheel (-0.5f));
    EXPECT_EQ (stored (knobParameter), 119);
    knob->mouseWheelMove (ControlMouse::at (*knob, { 1, 1 }), ControlMouse::wheel (0.0f));
    EXPECT_EQ (stored (knobParameter), 119);

    auto button = bound (buttonParameter, 0);
    button->setScale (0.2f);                                      // the wheel acts at every scale
    button->mouseWheelMove (ControlMouse::at (*button, { 1, 1 }), ControlMouse::wheel (1.0f));
    EXPECT_EQ (stored (buttonParameter), 1);
}

TEST_F (StsContTest, PressesStepTheButtonKinds)
{
    struct Case { int index, storedValue, afterPress; };
    // The two-state kinds toggle; the three-way kind cycles 0, 1, 2 and back to 0.
    const Case cases[] =
    {
        { buttonParameter, 0, 1 }, { buttonParameter, 1, 0 },
        { leftHalfParameter, 0, 1 }, { rightHalfParameter, 1, 0 },
        { twoLedParameter, 0, 1 }, { twoLedParameter, 1, 0 },
        { threeWayParameter, 0, 1 }, { threeWayParameter, 1, 2 }, { threeWayParameter, 2, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.index) + " holding " + juce::String (c.storedValue));
        auto control = bound (c.index, c.storedValue);
        control->mouseDown (ControlMouse::at (*control, { 5, 5 }));
        EXPECT_EQ (stored (c.index), c.afterPress);
        EXPECT_EQ (control->getLastChosenValue(), c.afterPress);
        // Only the plain button shows as held between press and release.
        EXPECT_EQ (control->isPressed(), c.index == buttonParameter);
        control->mouseUp (ControlMouse::at (*control, { 5, 5 }, {}));
        EXPECT_FALSE (control->isPressed());
    }
}

TEST_F (StsContTest, ThreeWayHoldingAStrayValueTakesTheLastChosenValue)
{
    auto control = bound (threeWayParameter, 0);
    control->mouseDown (ControlMouse::at (*control, { 5, 5 }));           // chooses 1
    // Writes an out-of-range byte behind the control's back.
    processor.deviceModel.programGroup->setEditBufferByte (threeWayParameter, 9);
    control->mouseDown (ControlMouse::at (*control, { 5, 5 }));
    // The press does not step on from 9; it takes 1, the value last chosen.
    EXPECT_EQ (stored (threeWayParameter), 1);
}

TEST_F (StsContTest, RightPressRequestsUntilTheNextLeftPress)
{
    KnobChanges counter;
    auto knob = bound (knobParameter, 40);
    knob->addChangeListener (&counter);

    // A right press and drag only set the request code and send one change message; the stored 40
    // is left alone.
    knob->mouseDown (ControlMouse::right (*knob, { 5, 5 }));
    knob->mouseDrag (ControlMouse::right (*knob, { 5, 0 }));
    EXPECT_EQ (knob->getRequestCode(), StsCont::rightClickRequest);
    EXPECT_EQ (stored (knobParameter), 40);
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return counter.count == 1; }));

    // The next left press clears the request.
    knob->mouseDown (ControlMouse::at (*knob, { 5, 5 }));
    EXPECT_EQ (knob->getRequestCode(), 0);

    knob->setScale (0.3f);                                                // below the smallest edit scale
    // At this scale a left press and drag also count as a request, not an edit.
    knob->mouseDown (ControlMouse::at (*knob, { 5, 5 }));
    knob->mouseDrag (ControlMouse::at (*knob, { 5, 0 }, juce::ModifierKeys::leftButtonModifier, { 5, 5 }));
    EXPECT_EQ (knob->getRequestCode(), StsCont::rightClickRequest);
    EXPECT_EQ (stored (knobParameter), 40);
    knob->removeChangeListener (&counter);
}

TEST_F (StsContTest, EditsOfTheEnvelopeParametersSendAChangeMessage)
{
    // applyValue with true, then with false: the envelope parameter yields one message in all, the
    // right-half parameter none.
    for (const auto& [index, expected] : { std::pair { envelopeParameter, 1 }, std::pair { rightHalfParameter, 0 } })
    {
        SCOPED_TRACE (index);
        KnobChanges counter;
        auto control = bound (index, 0);
        control->addChangeListener (&counter);
        control->applyValue (1, true);
        control->applyValue (1, false);
        // Gives the asynchronous change message time to arrive.
        MessageLoop::runFor (5);
        EXPECT_EQ (counter.count, expected);
        control->removeChangeListener (&counter);
    }
}

// Showing a value (a program shown, a value from elsewhere) never stores it:
// the knob shows it within its range and the edit buffer keeps its byte.
TEST_F (StsContTest, ShowingAValueNeverStoresIt)
{
    auto knob = bound (knobParameter, 60);
    // 60 of 120 shows frame 30.
    knob->setValueAndText (60, "first");
    EXPECT_EQ (knob->getValueText(), "first");
    EXPECT_EQ (knob->getKnobFrame(), 30);

    knob->setValueAndText (60, "second");             // always takes the text
    EXPECT_EQ (knob->getValueText(), "second");

    // 500 is shown at the top frame, 60, while the stored 60 is left alone.
    knob->setValueAndText (500, "top");
    EXPECT_EQ (stored (knobParameter), 60);
    EXPECT_EQ (knob->getValueText(), "top");
    EXPECT_EQ (knob->getKnobFrame(), 60);

    knob->setValueAndText (0, "bottom");
    EXPECT_EQ (stored (knobParameter), 60);
    EXPECT_EQ (knob->getKnobFrame(), 0);
}

// Where each button kind lights which LED: red on the left (or alone), green
// on the right; "RED" and "GREEN" lit, "red" and "green" dark, "-" none.
TEST_F (StsContTest, EveryButtonKindLightsItsLedsInTheirColoursAndPlaces)
{
    struct Case { int parameter, value; const char* left; const char* middle; const char* right; };
    const Case cases[] =
    {
        { buttonParameter,    0, "-",   "red", "-" },
        { buttonParameter,    1, "-",   "RED", "-" },
        { leftHalfParameter,  0, "red", "-",   "-" },
        { leftHalfParameter,  1, "RED", "-",   "-" },
        { rightHalfParameter, 0, "green", "-", "-" },
        { rightHalfParameter, 1, "GREEN", "-", "-" },
        { twoLedParameter,    0, "RED", "-",   "green" },
        { twoLedParameter,    1, "red", "-",   "GREEN" },
        { threeWayParameter,  0, "red", "-",   "green" },
        { threeWayParameter,  1, "RED", "-",   "green" },
        { threeWayParameter,  2, "red", "-",   "GREEN" },
    };

    // An LED as it reads at a pixel.
    const auto ledAt = [] (const juce::Image& image, int x, int y) -> juce::String
    {
        const auto c = image.getPixelAt (x, y);
        const int r = c.getRed(), g = c.getGreen(), b = c.getBlue();

        // A channel ahead of both others by more than 60 sets the colour; above 200 it counts as
        // lit.
        if (r > g + 60 && r > b + 60)
            return r > 200 ? "RED" : "red";

        if (g > r + 60 && g > b + 60)
            return g > 200 ? "GREEN" : "green";

        return "-";
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("parameter " + juce::String (c.parameter) + " at " + juce::String (c.value));
        auto control = bound (c.parameter, c.value);
        control->setScale (2.0f);     // LEDs 15 px wide, 7 px down: left at x 6, alone at 20, right at 30
        const auto image = control->createComponentSnapshot (control->getLocalBounds());

        // Samples each LED's centre: 6 + 7, 20 + 7 and 30 + 7 across, 7 + 7 down.
        EXPECT_EQ (ledAt (image, 13, 14), juce::String (c.left));
        EXPECT_EQ (ledAt (image, 27, 14), juce::String (c.middle));
        EXPECT_EQ (ledAt (image, 37, 14), juce::String (c.right));
    }
}

TEST_F (StsContTest, SingleLedButtonHasNoSeamUnderItsLed)
{
    auto button = bound (buttonParameter, 1);
    // Checks that parameter 3 is the single-LED switch kind, so the test is about the right face.
    ASSERT_EQ (button->getControlKind(), ControlKind::switchButton);
    const auto image = button->createComponentSnapshot (button->getLocalBounds());
    const auto middle = image.getWidth() / 2;

    // Below the LED, across the middle of the face, the face's colour runs on.
    for (int y = 16; y < image.getHeight() - 8; y += 4)
    {
        // Compares the middle column with the one 4 px to its left, every fourth row from 16 down
        // to 8 rows above the bottom; the brightness may differ by 0.06.
        const auto left = image.getPixelAt (middle - 4, y), centre = image.getPixelAt (middle, y);
        EXPECT_NEAR (centre.getBrightness(), left.getBrightness(), 0.06f) << "row " << y;
    }
}
