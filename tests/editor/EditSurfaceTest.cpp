/*
 * Checks the EditSurface built on a fresh VoxletAudioProcessor at scale 1. It covers which
 * controls the surface makes and in what order, their bounds at scales 1 and 0.5, how shown values
 * differ from the bytes stored in the edit buffer, and that a knob's value text stays readable
 * when scaled down. Tests find each control by parameter index with the fixture's linear search.
 * They compare what a control shows with what the processor's programGroup stores.
 */
#include <gtest/gtest.h>

#include "controls/displays/SevenSeg.h"
#include "controls/parameters/StsCont.h"
#include "editor/frontpanel/EditSurface.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The front-panel surface: its controls, where they go at each scale, and the
// values it shows.
namespace
{
struct EditSurfaceTest : ::testing::Test
{
    // Linear search over the surface's controls by parameter index, returning the first match or
    // nullptr. Callers dereference the result directly, so they rely on the parameter having a
    // control.
    StsCont* controlOf (int parameter)
    {
        for (auto* c : surface.getControls())
            if (c->getParameterIndex() == parameter)
                return c;

        return nullptr;
    }

    // The byte the edit buffer holds for the parameter, read back to tell storing apart from
    // showing.
    int stored (int parameter) const   { return processor.deviceModel.programGroup->getEditBufferByte (parameter); }

    VoxletAudioProcessor processor;
    EditSurface surface { &processor, 1.0f };
};
}

TEST_F (EditSurfaceTest, OneControlPerPanelParameterInParameterOrder)
{
    const auto& controls = surface.getControls();
    // 57 controls are the 55 for parameters 0 through 54 plus the two for 87 and 89.
    ASSERT_EQ (controls.size(), 57);

    for (int n = 0; n <= 54; ++n)
        EXPECT_EQ (controls[n]->getParameterIndex(), n);

    EXPECT_EQ (controls[55]->getParameterIndex(), 87);
    EXPECT_EQ (controls[56]->getParameterIndex(), 89);
}

TEST_F (EditSurfaceTest, ControlsAndLocationDisplayTakeTheirScaledPlaces)
{
    struct Case { float scale; juce::Rectangle<int> size, display, knob0, knob44, threeWay19, knob89; };
    // Each rectangle at 0.5 is the 1.0 rectangle halved and rounded down. For example, knob 44
    // moves from x 1409 to 704, and the three-way switch's height of 35 becomes 17.
    const Case cases[] =
    {
        { 1.0f, { 0, 0, 1764, 330 }, { 838, 242, 80, 40 }, { 376, 42, 66, 60 }, { 1409, 138, 66, 60 }, { 1331, 55, 26, 35 }, { 1535, 234, 66, 60 } },
        { 0.5f, { 0, 0, 882, 165 },  { 419, 121, 40, 20 }, { 188, 21, 33, 30 }, { 704, 69, 33, 30 },   { 665, 27, 13, 17 },  { 767, 117, 33, 30 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.scale);
        surface.setScale (c.scale);
        surface.setBounds (c.size);

        // The panel picture fills the whole surface at every scale.
        EXPECT_EQ (surface.getPanelPicture().getBounds(), c.size);
        EXPECT_EQ (surface.getLocationDisplay()->getBounds(), c.display);
        EXPECT_EQ (controlOf (0)->getBounds(), c.knob0);
        EXPECT_EQ (controlOf (44)->getBounds(), c.knob44);
        EXPECT_EQ (controlOf (19)->getBounds(), c.threeWay19);
        EXPECT_EQ (controlOf (89)->getBounds(), c.knob89);
    }
}

TEST_F (EditSurfaceTest, ShownValuesReachTheControlsOfPanelSectionsOnly)
{
    processor.deviceModel.programGroup->setEditBufferByte (9, 12);
    // updateParameterControl changes only what the control shows, so the edit buffer keeps 12
    // while the control reads 30.
    surface.updateParameterControl (9, 30);
    EXPECT_EQ (stored (9), 12);                          // shown, not stored
    EXPECT_EQ (controlOf (9)->getValueText(), "30");

    // The text depends on the parameter, not only the number: on parameter 0 the value 24 reads as
    // C1.
    surface.updateParameterControl (0, 24);              // a note name
    EXPECT_EQ (controlOf (0)->getValueText(), "C1");

    processor.deviceModel.programGroup->setEditBufferByte (95, 3);
    // Parameter 95 has no control (the list above holds only 0 to 54, 87 and 89), so the only
    // check is that its stored byte stays 3.
    surface.updateParameterControl (95, 5);              // no panel section: not shown
    EXPECT_EQ (stored (95), 3);
}

TEST_F (EditSurfaceTest, RefreshShowsTheEditBufferAndZeroForMissingBytes)
{
    // A copy of the edit buffer is changed and written back whole, so refreshAllControls has to
    // read the new bytes from the programGroup.
    auto bytes = processor.deviceModel.programGroup->getEditBuffer();
    bytes[9] = 77;
    bytes[13] = 12;
    processor.deviceModel.programGroup->setEditBuffer (bytes);
    surface.refreshAllControls();
    EXPECT_EQ (controlOf (9)->getValueText(), "77");
    EXPECT_EQ (controlOf (13)->getValueText(), "12");

    // Every byte is 1. Parameter 9 lies inside the 10 bytes and shows 1, while parameter 13 lies
    // past the end and shows 0.
    processor.deviceModel.programGroup->setEditBuffer (ByteArray (10, 1));     // a program of 10 bytes
    surface.refreshAllControls();
    EXPECT_EQ (controlOf (9)->getValueText(), "1");
    EXPECT_EQ (controlOf (13)->getValueText(), "0");
}

// A knob's value text stays readable at the smallest scales, where the design's
// 11 x s would be about 4 pixels high: the text's own pixels (what painting it
// adds to the knob) are at least 5 pixels high and inside the control.
TEST_F (EditSurfaceTest, KnobValueTextsAreTallEnoughToReadAtEveryScale)
{
    // The shared icons are loaded before any knob is painted below.
    processor.deviceModel.sharedImages.loadIcons();
    auto* knob = controlOf (9);

    struct Case { float scale; int minimumHeight; };
    // At 0.38 the design's 11 x s comes to about 4.2 pixels, so the floor of 5 asks for more than
    // plain scaling would give.
    const Case cases[] = { { 1.0f, 7 }, { 0.5f, 5 }, { 0.38f, 5 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.scale);
        knob->setScale (c.scale);

        // Paints the knob into an opaque RGB image of its own size, always with value 120, so two
        // paints differ only in the text passed.
        const auto paint = [&] (const juce::String& text)
        {
            knob->setValueAndText (120, text);
            juce::Image image (juce::Image::RGB, knob->getWidth(), knob->getHeight(), true);
            juce::Graphics g (image);
            knob->paintEntireComponent (g, true);
            return image;
        };

        // The empty-text paint is the baseline. A pixel whose brightness differs from it by more
        // than 0.25 counts as a pixel of the text.
        const auto without = paint ({});
        const auto with = paint ("120");
        juce::Rectangle<int> text;

        for (int y = 0; y < with.getHeight(); ++y)
            for (int x = 0; x < with.getWidth(); ++x)
                if (std::abs (with.getPixelAt (x, y).getBrightness() - without.getPixelAt (x, y).getBrightness()) > 0.25f)
                    text = text.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : text.getUnion ({ x, y, 1, 1 });

        ASSERT_FALSE (text.isEmpty());
        EXPECT_GE (text.getHeight(), c.minimumHeight);
        EXPECT_GE (text.getWidth(), c.minimumHeight);      // three digits, not an ellipsis
    }
}
