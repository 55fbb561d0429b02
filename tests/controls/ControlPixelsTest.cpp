/*
 * Renders controls onto black and compares pixels. The wheel must show exactly the strip frame
 * chosen by its value, and neighbouring frames must differ. A new keyboard status text must
 * repaint and change only the status line, at both full and half scale.
 */
#include <gtest/gtest.h>

#include "controls/images/Pictures.h"
#include "controls/keyboard/KeyBrd.h"
#include "controls/keyboard/WheelCnt.h"
#include "engine/device/MidiCntrState.h"

// What the controls draw where it matters: the wheel's frame for a value and
// the keyboard's status line.
namespace
{
juce::Image renderOnBlack (juce::Component& c)
{
    // Painting into a black-filled image makes transparent parts read as black in every
    // comparison.
    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colours::black);
    c.paintEntireComponent (g, false);
    return image;
}
}

// The wheel shows frame value x 34 / 127 of its strip, frames 54 pixels apart.
TEST (ControlPixels, TheWheelShowsTheFrameOfItsValue)
{
    const auto strip = Pictures::get (PictureId::wheelStrip);
    ASSERT_TRUE (strip.isValid());

    struct Case { int value, stripX; };
    // The frame is value x 34 / 127 in integers, and x is frame x 54: 100 gives 3400 / 127 = 26,
    // so x 1404; 127 gives 34, so x 1836.
    const Case cases[] = { { 0, 0 }, { 4, 54 }, { 64, 918 }, { 100, 1404 }, { 127, 1836 } };

    MidiCntrState device;

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("value " + juce::String (c.value));
        WheelCnt wheel (&device, false, { 0.0f, 0.0f, 31.0f, 112.0f }, c.value);

        juce::Image expected (juce::Image::ARGB, 31, 112, true);
        {
            juce::Graphics g (expected);
            g.fillAll (juce::Colours::black);
            // The expected frame is a 55 x 200 cut of the strip scaled into 31 x 112, which the
            // wheel must match pixel for pixel.
            g.drawImage (strip, 0, 0, 31, 112, c.stripX, 0, 55, 200);
        }

        const auto shown = renderOnBlack (wheel);
        int differing = 0;

        for (int y = 0; y < 112; ++y)
            for (int x = 0; x < 31; ++x)
                differing += shown.getPixelAt (x, y) != expected.getPixelAt (x, y) ? 1 : 0;

        EXPECT_EQ (differing, 0);
    }
}

// Neighbouring frames differ, so a frame shifted by a step shows.
TEST (ControlPixels, TheWheelsFramesDifferFromTheirNeighbours)
{
    MidiCntrState device;
    WheelCnt wheel (&device, false, { 0.0f, 0.0f, 31.0f, 112.0f }, 60);
    const auto at60 = renderOnBlack (wheel);
    // A value of 60 gives 60 x 34 / 127 = frame 16, and 64 gives frame 17.
    wheel.setValue (64, false);     // the next frame
    const auto at64 = renderOnBlack (wheel);

    int differing = 0;

    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 31; ++x)
            differing += at60.getPixelAt (x, y) != at64.getPixelAt (x, y) ? 1 : 0;

    EXPECT_GT (differing, 100);
}

// A new status text repaints the status line at the panel's scale, and shows there.
TEST (ControlPixels, TheStatusLineIsRepaintedAndShowsTheText)
{
    struct Case { float scale; juce::Rectangle<int> line; };
    // At scale 1 the line spans x 20 to 1000 and 20 rows; at 0.5 every number halves.
    const Case cases[] = { { 1.0f, { 20, 0, 980, 20 } }, { 0.5f, { 10, 0, 490, 10 } } };    // to the panel's right edge

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("scale " + juce::String (c.scale));
        MidiCntrState device;
        KeyBrd keyboard (&device);
        keyboard.setScale (c.scale, 0, 1000, 172);
        keyboard.setVisible (true);

        // Records what a repaint invalidates: a full invalidation sets all, and partial ones are
        // joined into area.
        struct Invalidated : juce::CachedComponentImage
        {
            void paint (juce::Graphics&) override {}
            bool invalidateAll() override                            { all = true; return true; }
            bool invalidate (const juce::Rectangle<int>& r) override { area = area.getUnion (r); return true; }
            void releaseResources() override {}
            juce::Rectangle<int> area;
            bool all = false;
        };

        // The component owns the cached image once it is set, and setting nullptr below deletes
        // it, so it is not freed here.
        auto* invalidated = new Invalidated();
        keyboard.setCachedComponentImage (invalidated);    // attaching repaints everything once
        invalidated->all = false;
        keyboard.setStatusText ("HALVERN:  DORIZAR~5/10 ON-LINE");
        EXPECT_TRUE (invalidated->all || invalidated->area.contains (c.line)) << invalidated->area.toString();
        keyboard.setCachedComponentImage (nullptr);

        const auto withText = renderOnBlack (keyboard);
        keyboard.setStatusText ({});
        const auto without = renderOnBlack (keyboard);
        int inked = 0, elsewhere = 0;

        // Every pixel the text changes must fall inside the status line, and more than 50 of them
        // must change.
        for (int y = 0; y < withText.getHeight(); ++y)
            for (int x = 0; x < withText.getWidth(); ++x)
                if (withText.getPixelAt (x, y) != without.getPixelAt (x, y))
                    ++(c.line.contains (x, y) ? inked : elsewhere);

        EXPECT_GT (inked, 50);
        EXPECT_EQ (elsewhere, 0);
    }
}
