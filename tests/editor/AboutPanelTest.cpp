#include <gtest/gtest.h>

#include "controls/images/Pictures.h"
#include "editor/about/AboutPanel.h"
#include "support/MessageLoop.h"
#include "tests/controls/ControlMouse.h"

// The about box: its texts, where the picture goes in editors of every size,
// and the two ways it asks to be closed.
namespace
{
struct MessageCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};
}

TEST (AboutPanel, VersionLineAndPictureOfTheModel)
{
    AboutPanel five ("1.4.1", 0, 0), ten ("1.4.1", 0, 1), tenAgain ("1.4.1", 0, -3);

    EXPECT_EQ (five.getVersionLine(), "Version 1.4.1 - October 16, 2023");
    EXPECT_TRUE (five.getPicture() == Pictures::get (PictureId::aboutDorizar5));
    EXPECT_TRUE (ten.getPicture() == Pictures::get (PictureId::aboutDorizar10));
    EXPECT_TRUE (tenAgain.getPicture() == Pictures::get (PictureId::aboutDorizar10));
    EXPECT_EQ (five.getPicture().getBounds(), juce::Rectangle<int> (0, 0, 512, 400));
}

// Centred across and a third down the 600 x 460 box where the editor has room;
// moved in where the box would cut it; drawn smaller where the editor is smaller
// than the picture with its lines (568 x 400), whole in every case.
TEST (AboutPanel, PictureIsCentredAcrossAndAThirdDownAndShownWhole)
{
    const struct { int w, h, x0, y0; float scale; } cases[]
    {
        { 1000, 644, 200, 61, 1.0f },
        { 2426, 644, 913, 61, 1.0f },
        { 600, 460, 0, 0, 1.0f },
        { 1000, 420, 200, 0, 1.0f },      // a third down would cut the top
        { 584, 644, 0, 61, 1.0f },        // centred would cut the description's right end
        { 454, 298, 4, 0, 0.745f },
        { 2426, 298, 1328, 0, 0.745f },
    };

    AboutPanel box ("1.4.1", 0, 0);

    for (const auto& c : cases)
    {
        box.placeInEditor (c.w, c.h);
        const auto where = juce::String (c.w) + " x " + juce::String (c.h);
        const juce::Rectangle<float> editor ((float) c.w, (float) c.h);
        const auto shown = [&box] (juce::Rectangle<int> r) { return r.toFloat().transformedBy (box.getTransform()); };

        EXPECT_TRUE (shown (box.getLocalBounds()).expanded (1.0f).contains (editor)) << where;   // dims all of it
        EXPECT_NEAR (box.getTransform().mat00, c.scale, 0.001f) << where;
        EXPECT_EQ (box.getPictureOrigin(), juce::Point<int> (c.x0, c.y0)) << where;
        EXPECT_EQ (box.versionLineBounds(), juce::Rectangle<int> (c.x0 + 244, c.y0 + 84, 252, 30));
        EXPECT_EQ (box.aboutLineBounds(), juce::Rectangle<int> (c.x0 + 156, c.y0 + 356, 412, 30));

        for (const auto part : { box.getPicture().getBounds() + box.getPictureOrigin(), box.versionLineBounds(), box.aboutLineBounds() })
            EXPECT_TRUE (editor.expanded (0.01f).contains (shown (part))) << where << ": " << part.toString();
    }
}

TEST (AboutPanel, APressAsksToClose)
{
    AboutPanel box ("1.4.1", 0, 0);
    MessageCounter messages;
    box.addChangeListener (&messages);
    box.placeInEditor (1000, 644);

    box.mouseDown (ControlMouse::right (box, { 990, 640 }));

    EXPECT_TRUE (MessageLoop::runUntil ([&] { return messages.count == 1; }, 2000));
    EXPECT_FALSE (box.isCloseTimerRunning());
    box.removeChangeListener (&messages);
}

TEST (AboutPanel, CloseTimeAboveZeroAsksToCloseOnceWithoutAPress)
{
    AboutPanel timed ("1.4.1", 20, 0), untimed ("1.4.1", 0, 0);
    MessageCounter messages;
    timed.addChangeListener (&messages);
    untimed.addChangeListener (&messages);

    EXPECT_TRUE (timed.isCloseTimerRunning());
    EXPECT_FALSE (untimed.isTimerRunning());
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return messages.count == 1; }, 2000));
    MessageLoop::runFor (80);

    EXPECT_EQ (messages.count, 1);
    EXPECT_FALSE (timed.isCloseTimerRunning());
    EXPECT_FALSE (timed.isTimerRunning());
    timed.removeChangeListener (&messages);
    untimed.removeChangeListener (&messages);
}

TEST (AboutPanel, VersionLineSitsOnPlainBackgroundClearOfTheArtwork)
{
    for (const auto id : { PictureId::aboutDorizar5, PictureId::aboutDorizar10 })
    {
        const auto picture = Pictures::get (id);
        int brightest = 0;

        // The version line's box, (244, 84, 252, 30) in the box's coordinates.
        for (int y = 84; y < 114; ++y)
            for (int x = 244; x < 496; ++x)
            {
                const auto c = picture.getPixelAt (x, y);
                brightest = std::max ({ brightest, (int) c.getRed(), (int) c.getGreen(), (int) c.getBlue() });
            }

        EXPECT_LE (brightest, 0x30) << (id == PictureId::aboutDorizar5 ? "five" : "ten");
    }
}
