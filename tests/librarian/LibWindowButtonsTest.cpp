/*
 * Tests the library window's buttons and close strip by feeding them synthetic mouse events and
 * logging what their listeners hear. Every listener appends a tagged Call to one shared vector, so
 * one comparison checks the whole sequence across listeners and event kinds. The tests cover the
 * order in which listeners are called and how repeated registrations are handled. They also check
 * a LibBut's default size and drawing, and when the close strip sends its code.
 */
#include <gtest/gtest.h>
#include <vector>
#include "librarian/window/LibBut.h"
#include "librarian/window/LibraryCommandId.h"
#include "librarian/window/WinMovCan.h"
#include "../controls/ControlMouse.h"

namespace
{
// One notification: the event kind, the number of the listener that heard it, and the button id or
// strip code it carried.
struct Call { const char* what; int listener; int id; };

// Compares the event kind by text rather than by pointer, because equal string literals need not
// share an address; EXPECT_EQ on vectors of Call needs this operator.
bool operator== (const Call& a, const Call& b)
{
    return juce::String (a.what) == b.what && a.listener == b.listener && a.id == b.id;
}

// Writes every call into one shared log, tagged with the listener's number.
struct LoggingButtonListener : LibButListener
{
    LoggingButtonListener (std::vector<Call>& l, int n) : log (l), number (n) {}

    void libButClicked (LibBut*, int id) override    { log.push_back ({ "click", number, id }); }
    void libButMouseEnter (LibBut*, int id) override { log.push_back ({ "enter", number, id }); }
    void libButMouseExit (LibBut*, int id) override  { log.push_back ({ "exit", number, id }); }

    std::vector<Call>& log;
    int number;
};

// Logs each strip command and keeps its sender, so a test can check which strip sent it.
struct LoggingStripListener : winToolListener
{
    LoggingStripListener (std::vector<Call>& l, int n) : log (l), number (n) {}

    void winToolCommand (WinMovCan* source, int code) override
    {
        log.push_back ({ "strip", number, code });
        lastSource = source;
    }

    std::vector<Call>& log;
    int number;
    WinMovCan* lastSource = nullptr;
};
}

// first is added twice, yet the expected log holds one click from each listener: a repeated
// registration adds no second call, and the listener added last is called first.
TEST (LibWindowButtons, ALibButFiresOnThePressToEveryListenerOnceLastAddedFirst)
{
    LibBut save ("SAVE", LibraryCommandId::save, 12.0f);
    std::vector<Call> log;
    LoggingButtonListener first (log, 1), second (log, 2);
    save.addListener (&first);
    save.addListener (&second);
    save.addListener (&first);

    // The press alone fires the click; no release is needed.
    save.mouseDown (ControlMouse::at (save, { 10, 10 }));
    EXPECT_EQ (log, (std::vector<Call> { { "click", 2, 1209 }, { "click", 1, 1209 } }));

    // Released outside, or released at all: nothing more.
    log.clear();
    // The release lies at (500, 500), far outside the 60-wide button, with (10, 10) as the press
    // position. Neither this release nor any other adds a second click.
    save.mouseUp (ControlMouse::at (save, { 500, 500 }, {}, { 10, 10 }));
    EXPECT_TRUE (log.empty());

    // Enter and exit go to the same listeners in the same order as the click.
    save.mouseEnter (ControlMouse::at (save, { 1, 1 }));
    save.mouseExit (ControlMouse::at (save, { -1, 1 }));
    EXPECT_EQ (log, (std::vector<Call> { { "enter", 2, 1209 }, { "enter", 1, 1209 },
                                         { "exit", 2, 1209 }, { "exit", 1, 1209 } }));
}

TEST (LibWindowButtons, ALibButStartsAt60By40AndDrawsItsCaptionOverItsPictures)
{
    LibBut done ("DONE", LibraryCommandId::done, 12.0f);
    EXPECT_EQ (done.getBounds(), juce::Rectangle<int> (0, 0, 60, 40));

    done.setSize (100, 34);
    // With an empty caption the button gives a picture of its body alone, so whatever differs
    // between the two snapshots is drawn by the caption.
    LibBut blank ({}, LibraryCommandId::done, 12.0f);
    blank.setSize (100, 34);

    const auto withCaption = done.createComponentSnapshot (done.getLocalBounds(), true, 1.0f);
    const auto withoutCaption = blank.createComponentSnapshot (blank.getLocalBounds(), true, 1.0f);

    // The body lies in rows 5-28 of a 34-high button: nothing above or below it.
    EXPECT_EQ (withoutCaption.getPixelAt (50, 2).getAlpha(), 0);
    // Rows 2 and 31 lie outside rows 5-28 and must stay fully transparent; row 17 lies inside and
    // must not.
    EXPECT_EQ (withoutCaption.getPixelAt (50, 31).getAlpha(), 0);
    EXPECT_GT (withoutCaption.getPixelAt (50, 17).getAlpha(), 0);

    // The caption changes pixels in the middle, near-white ones among them.
    int brightDifferences = 0;
    // Scans columns 30-69 and rows 10-23, the middle of the 100 by 34 button. It counts only
    // pixels that differ from the blank snapshot and are brighter than 0.8, so a caption that is
    // not drawn light over the body fails.
    for (int x = 30; x < 70; ++x)
        for (int y = 10; y < 24; ++y)
            if (withCaption.getPixelAt (x, y) != withoutCaption.getPixelAt (x, y)
                && withCaption.getPixelAt (x, y).getBrightness() > 0.8f)
                ++brightDifferences;

    EXPECT_GT (brightDifferences, 10);
}

// second is added twice, and again the expected log has one call per listener, second first.
TEST (LibWindowButtons, TheCloseStripAsksToHideOnTheReleaseOfAPressWhereverItEnds)
{
    WinMovCan strip;
    std::vector<Call> log;
    LoggingStripListener first (log, 1), second (log, 2);
    strip.addListener (&first);
    strip.addListener (&second);
    strip.addListener (&second);
    // A WinMovCan starts at 17 by 30.
    EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (0, 0, 17, 30));

    // A release without a press of its own sends nothing.
    strip.mouseUp (ControlMouse::at (strip, { 5, 5 }));
    EXPECT_TRUE (log.empty());

    strip.mouseDown (ControlMouse::at (strip, { 5, 5 }));
    // The release at (300, 200) is far outside the 17 by 30 strip, yet after a press of its own it
    // still sends code 122 once to each listener.
    strip.mouseUp (ControlMouse::at (strip, { 300, 200 }, {}, { 5, 5 }));
    EXPECT_EQ (log, (std::vector<Call> { { "strip", 2, 122 }, { "strip", 1, 122 } }));
    EXPECT_EQ (first.lastSource, &strip);

    log.clear();
    // sendCode reaches the listeners without any mouse event; two entries confirm the doubled
    // registration still counts once.
    strip.sendCode (122);
    EXPECT_EQ (log.size(), 2u);
}
