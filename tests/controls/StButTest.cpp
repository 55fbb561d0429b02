/*
 * Tests the StBut button's event order: on a press listeners receive 1215 before any repaint, and
 * on a release inside the bounds the change message goes out before 1216 is reported. The fixture
 * is both the test and the button's listener, recording each event together with the repaint count
 * and the delivered change count seen at that moment. Other tests check that later-added listeners
 * are called first, that adding one twice has no effect, and that a listener may delete the button
 * during a press.
 */
#include "controls/buttons/StBut.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

namespace
{
    struct StButFixture : ::testing::Test, StButListener
    {
        StButFixture()
        {
            button.setButtonBounds (0, 0, 80, 20);
            button.addListener (this);
        }

        void stButEvent (int event, int id) override
        {
            events.push_back ({ event, id });
            // -1 marks an event recorded while no RepaintProbe was attached.
            repaintsBefore.push_back (probe != nullptr ? probe->areas.size() : -1);
            changesBefore.push_back (changes.delivered());
        }

        StBut button { "Bass", 3 };
        ChangeCounter changes { button };
        RepaintProbe* probe = nullptr;
        std::vector<std::pair<int, int>> events;
        std::vector<int> repaintsBefore, changesBefore;
    };
}

TEST_F (StButFixture, PressIsReportedBeforeTheButtonRepaintsAsPressed)
{
    probe = &RepaintProbe::attach (button);
    press (button, 10, 10);

    ASSERT_EQ (events.size(), 1u);
    EXPECT_EQ (events[0], std::make_pair (1215, 3));
    // Zero areas at the moment of the callback: the listener runs before the pressed look is asked
    // for.
    EXPECT_EQ (repaintsBefore[0], 0);
    EXPECT_TRUE (button.isPressed());
    EXPECT_TRUE (probe->wholeComponentRepainted());
}

TEST_F (StButFixture, ReleaseInsideSendsTheChangeMessageThenReports1216)
{
    struct Case { int x, y; bool inside; };
    // Edges count as inside: 80, 20 is inside the 80 by 20 button, while 81 or 21 is outside and
    // reports nothing on release.
    const Case cases[] = { { 40, 10, true }, { 80, 20, true }, { 0, 0, true }, { 81, 10, false }, { 40, 21, false } };

    for (auto c : cases)
    {
        events.clear();
        changesBefore.clear();
        changes.count = 0;
        press (button, 10, 10);
        release (button, c.x, c.y);

        EXPECT_FALSE (button.isPressed());

        if (! c.inside)
        {
            EXPECT_EQ (events.size(), 1u) << c.x << "," << c.y;   // the press only
            EXPECT_EQ (changes.delivered(), 0);
            continue;
        }

        ASSERT_EQ (events.size(), 2u) << c.x << "," << c.y;
        EXPECT_EQ (events[1], std::make_pair (1216, 3));
        EXPECT_EQ (changesBefore[1], 1);   // the change message was already sent
    }
}

TEST (StBut, ListenerOrderAndPictureChoice)
{
    struct Named : StButListener
    {
        Named (std::vector<char>& l, char n) : log (l), name (n) {}
        void stButEvent (int, int) override { log.push_back (name); }
        std::vector<char>& log;
        char name;
    };

    std::vector<char> log;
    Named a (log, 'A'), b (log, 'B');
    StBut button ("x", 1);
    button.setButtonBounds (2, 3, 60, 21);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (2, 3, 60, 21));
    // A 21-pixel-high button picks the 22 face.
    EXPECT_EQ (button.getFacePictureId(), PictureId::buttonFace22);

    button.addListener (&a);
    button.addListener (&b);
    button.addListener (&a);
    press (button, 5, 5);
    // a is added twice; the second add is ignored, so a keeps its first place and b, added later,
    // is called first.
    EXPECT_EQ (log, (std::vector<char> { 'B', 'A' }));
}

TEST (StBut, ListenerThatDeletesTheButtonOnPressEndsThePress)
{
    struct Deleter : StButListener
    {
        void stButEvent (int, int) override { owned.reset(); }
        std::unique_ptr<StBut> owned;
    };

    Deleter deleter;
    deleter.owned = std::make_unique<StBut> ("x", 1);
    auto* button = deleter.owned.get();
    button->setButtonBounds (0, 0, 60, 18);
    button->addListener (&deleter);

    press (*button, 5, 5);   // must not touch the deleted button
    EXPECT_EQ (deleter.owned, nullptr);
}
