/*
 * Tests StsBut, a button in a picture or a framed style that calls its stsbutListener objects when
 * a press is released inside its bounds. setButtonBounds records the design height, which picks
 * the face picture, and moves the component only when its last argument is true. The fixture
 * places a 60 by 18 picture button at (5, 7) with one recorder; other tests build their own
 * buttons. The tests cover the inclusive click area, listener order, deletion during a callback,
 * hover and press shading, caption colours, the framed style's colours and the sliced drawing of
 * the face picture.
 */
#include "controls/buttons/StsBut.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

namespace
{
    struct ButtonRecorder : stsbutListener
    {
        ButtonRecorder (std::vector<juce::String>& l, juce::String n) : log (l), name (std::move (n)) {}

        void stsButClicked (StsBut* button, int id) override
        {
            log.push_back (name + ":" + juce::String (id));
            // Kept so a test can check that the callback passes the button that was clicked.
            lastButton = button;
        }

        std::vector<juce::String>& log;
        juce::String name;
        StsBut* lastButton = nullptr;
    };

    // 60 x 18 picture button at (5, 7), listened to by one recorder
    struct StsButFixture : ::testing::Test
    {
        StsButFixture() { button.setButtonBounds (5, 7, 60, 18, true); button.addListener (&recorder); }

        std::vector<juce::String> log;
        ButtonRecorder recorder { log, "A" };
        StsBut button { "Send", 42, StsBut::pictureStyle };
    };
}

TEST (StsBut, SetButtonBoundsPicksThePictureAndAppliesBoundsOnRequest)
{
    // Height to picture: up to 16 takes the 16 face, 17 and 18 the 18, 19 and 20 the 20, and 21
    // and above the 22.
    const std::pair<int, PictureId> cases[] = {
        { 16, PictureId::buttonFace16 }, { 17, PictureId::buttonFace18 }, { 18, PictureId::buttonFace18 },
        { 19, PictureId::buttonFace20 }, { 20, PictureId::buttonFace20 }, { 21, PictureId::buttonFace22 },
        { 24, PictureId::buttonFace22 },
    };

    for (auto [height, picture] : cases)
    {
        StsBut button ("x", 1, StsBut::pictureStyle);
        // 18 until setButtonBounds is called.
        EXPECT_EQ (button.getDesignHeight(), 18);
        button.setButtonBounds (3, 4, 70, height, true);
        EXPECT_EQ (button.getFacePictureId(), picture) << "height " << height;
        EXPECT_EQ (button.getDesignHeight(), height);
        EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (3, 4, 70, height));
    }

    StsBut placedLater ("x", 1, StsBut::framedStyle);
    // false stores the design height but leaves the bounds empty for the owner to set.
    placedLater.setButtonBounds (3, 4, 70, 20, false);
    EXPECT_TRUE (placedLater.getBounds().isEmpty());
    EXPECT_EQ (placedLater.getDesignHeight(), 20);
}

TEST_F (StsButFixture, ReleaseInsideOrOnTheEdgeClicksOutsideDoesNothing)
{
    struct Case { int x, y; bool clicks; };
    // Coordinates are local: the edge columns 0 and 60 and the edge rows 0 and 18 of the 60 by 18
    // button still click; one pixel beyond does not.
    const Case cases[] = {
        { 30, 9, true }, { 0, 0, true }, { 60, 9, true }, { 30, 18, true }, { 60, 18, true },
        { 61, 9, false }, { 30, 19, false }, { -1, 9, false }, { 30, -1, false },
    };

    auto& probe = RepaintProbe::attach (button);

    for (auto c : cases)
    {
        log.clear();
        press (button, 30, 9);
        EXPECT_TRUE (button.isPressed());
        // Cleared after the press, so only the release's repaint is judged.
        probe.clear();
        release (button, c.x, c.y);

        EXPECT_FALSE (button.isPressed());
        EXPECT_EQ (log.size(), c.clicks ? 1u : 0u) << c.x << "," << c.y;
        // A release outside ends the press without a whole repaint.
        EXPECT_EQ (probe.wholeComponentRepainted(), c.clicks) << c.x << "," << c.y;
    }

    EXPECT_EQ (recorder.lastButton, &button);
}

TEST_F (StsButFixture, ReleaseWithoutPressIsIgnored)
{
    auto& probe = RepaintProbe::attach (button);
    release (button, 30, 9);
    EXPECT_TRUE (log.empty());
    // No areas at all: a stray release asks for no repaint.
    EXPECT_TRUE (probe.areas.isEmpty());
}

TEST_F (StsButFixture, ListenersAreCalledLastAddedFirstAndOnlyOnce)
{
    ButtonRecorder b (log, "B");
    button.addListener (&b);
    // Re-adding a listener and adding null are both ignored; b, added last, is called first.
    button.addListener (&recorder);   // already there
    button.addListener (nullptr);
    click (button, 10, 10);
    EXPECT_EQ (log, (std::vector<juce::String> { "B:42", "A:42" }));
}

TEST (StsBut, ListenerThatDeletesTheButtonsPanelEndsTheClick)
{
    // the progress box's CANCEL: the owner deletes the panel holding the button
    struct Panel : juce::Component
    {
        Panel() { addAndMakeVisible (button); button.setButtonBounds (0, 0, 60, 24, true); }
        StsBut button { "CANCEL", 999, StsBut::pictureStyle };
    };

    struct Closer : stsbutListener
    {
        void stsButClicked (StsBut*, int) override
        {
            ++calls;
            if (panel != nullptr)
                panel->reset();
        }

        std::unique_ptr<Panel>* panel = nullptr;
        int calls = 0;
    };

    auto panel = std::make_unique<Panel>();
    Closer laterListener, closer;
    closer.panel = &panel;
    panel->button.addListener (&laterListener);   // would be called after the closer
    // Added last, so it is called first; it deletes the panel and the button with it.
    panel->button.addListener (&closer);

    click (panel->button, 10, 10);
    // The later listener is never reached: the click stops once the button is gone.
    EXPECT_EQ (panel, nullptr);
    EXPECT_EQ (closer.calls, 1);
    EXPECT_EQ (laterListener.calls, 0);
}

TEST_F (StsButFixture, HoverAndPressRepaintAndShadeThePicture)
{
    auto& probe = RepaintProbe::attach (button);
    // Entering and leaving each ask for a whole repaint, to show or drop the hover shade.
    enter (button, 5, 5);
    EXPECT_TRUE (button.isHovered());
    EXPECT_TRUE (probe.wholeComponentRepainted());
    probe.clear();
    leave (button, 70, 5);
    EXPECT_FALSE (button.isHovered());
    EXPECT_TRUE (probe.wholeComponentRepainted());
    probe.clear();
    press (button, 5, 5);
    EXPECT_TRUE (probe.wholeComponentRepainted());
    // Detached before the release, so the snapshots below are not counted.
    RepaintProbe::detach (button);
    release (button, 5, 5);

    // Pixel 1, 1 lies on the face picture, so each state's shade shows there.
    const auto idle = snapshot (button).getPixelAt (1, 1);
    enter (button, 5, 5);
    const auto hovered = snapshot (button).getPixelAt (1, 1);
    leave (button, 70, 5);
    press (button, 5, 5);
    const auto pressed = snapshot (button).getPixelAt (1, 1);

    // Each state is compared with the idle pixel under a translucent black overlay, within a
    // tolerance of 3.
    EXPECT_TRUE (nearColour (hovered, idle.overlaidWith (juce::Colour (0x11000000)), 3));
    EXPECT_TRUE (nearColour (pressed, idle.overlaidWith (juce::Colour (0x9a000000)), 3));   // dark enough for the white caption
}

TEST_F (StsButFixture, CaptionIsBlackWhenIdleAndWhiteWhilePressed)
{
    // Counts opaque near-black pixels in the caption area, x 10 to 49 and y 2 to 15.
    const auto dark = [] (const juce::Image& image)
    {
        int n = 0;
        for (int y = 2; y < 16; ++y)
            for (int x = 10; x < 50; ++x)
            {
                auto c = image.getPixelAt (x, y);
                n += (c.getAlpha() > 200 && c.getBrightness() < 0.2f) ? 1 : 0;
            }
        return n;
    };
    const auto light = [] (const juce::Image& image)
    {
        int n = 0;
        for (int y = 2; y < 16; ++y)
            for (int x = 10; x < 50; ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.8f ? 1 : 0;
        return n;
    };

    const auto idle = snapshot (button);
    press (button, 5, 5);
    const auto pressed = snapshot (button);

    EXPECT_GT (dark (idle), 10);
    EXPECT_GT (light (pressed), 10);
    // A press turns dark caption pixels light, so fewer dark ones remain.
    EXPECT_GT (dark (idle), dark (pressed));
}

TEST (StsBut, FramedBoxFrameAndCaptionColours)
{
    StsBut button ("MIDI", 7, StsBut::framedStyle);
    button.setButtonBounds (0, 0, 80, 20, true);

    // The highest red channel inside the frame, where the caption is drawn.
    const auto brightestRed = [] (const juce::Image& image)
    {
        int best = 0;
        for (int y = 3; y < 17; ++y)
            for (int x = 3; x < 77; ++x)
                best = std::max (best, (int) image.getPixelAt (x, y).getRed());
        return best;
    };

    auto idle = snapshot (button);
    // Opposite corners carry the frame colour; pixel 2, 2 lies inside, on the black fill.
    EXPECT_EQ (idle.getPixelAt (0, 0), juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (idle.getPixelAt (79, 19), juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (idle.getPixelAt (2, 2), juce::Colour (0xFF000000));
    EXPECT_GE (brightestRed (idle), 0xC0);
    EXPECT_LE (brightestRed (idle), 0xDD);

    enter (button, 3, 3);
    // Hovering brightens the caption's red.
    EXPECT_GE (brightestRed (snapshot (button)), 0xF0);

    press (button, 3, 3);
    // A press changes the frame colour.
    EXPECT_EQ (snapshot (button).getPixelAt (0, 0), juce::Colour (0xFF555555));
}

TEST (StsBut, DrawsThePictureOfItsHeightThroughItsSlices)
{
    // The button draws this picture; without it embedded the pixel checks would mean nothing.
    const auto picture = Pictures::get (PictureId::buttonFace18);

    ASSERT_TRUE (picture.isValid()) << "the button pictures are not embedded";

    for (int width : { 60, 120 })
    {
        StsBut button ("", 1, StsBut::pictureStyle);
        button.setButtonBounds (0, 0, width, 18, true);
        const auto image = snapshot (button);

        // At both widths the edge columns come from the picture's own columns 0 and 99, so the
        // ends are never stretched.
        EXPECT_TRUE (nearColour (image.getPixelAt (0, 9), picture.getPixelAt (0, 9))) << width;
        EXPECT_TRUE (nearColour (image.getPixelAt (width - 1, 9), picture.getPixelAt (99, 9))) << width;

        if (width < 100)
        {
            // Narrower than the picture, column 40 is drawn unstretched.
            EXPECT_TRUE (nearColour (image.getPixelAt (40, 9), picture.getPixelAt (40, 9)));
        }
    }
}
