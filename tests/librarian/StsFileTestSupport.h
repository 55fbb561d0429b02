/*
 * Test helpers for the library list: a listener that records what the list reports, a fixture that
 * lays the list out and fills it with committed records, and builders for mouse and wheel events
 * aimed at a component.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>
#include "librarian/store/StsFile.h"
#include "LibraryTestRecords.h"

// A list laid out as the library page lays it out, and what it reported.
namespace StsFileTestSupport
{
    // Equality lets tests compare whole vectors of events in one expectation.
    struct Event { int code, value; bool operator== (const Event& o) const { return code == o.code && value == o.value; } };

    struct RecordingListener : StsFileListener
    {
        std::vector<Event> events;
        int doubleClicks = 0;

        void stsFileEvent (int code, int value) override { events.push_back ({ code, value }); }
        void stsFileDoubleClicked (int, int) override { ++doubleClicks; }
    };

    struct ListFixture
    {
        StsFile list;
        RecordingListener listener;

        ListFixture()
        {
            list.setRowHeight (34);
            list.setListWidth (302);
            // The 15 rows of 34 pixels fill the height exactly (510); the 32 pixels to the right
            // of the 302-pixel list are where tests press for the scroll bar.
            list.setSize (334, 15 * 34);
            list.addListener (&listener);
        }

        // Records 1 ... n, with the categories given in turn.
        void fill (int n, std::vector<int> categories = { 0 })
        {
            std::vector<ByteArray> records;
            for (int k = 0; k < n; ++k)
                records.push_back (LibraryTestRecords::record (k + 1, "Record", categories[(size_t) k % categories.size()]));

            list.importRecords (LibraryTestRecords::join (records), 0);
            list.commitPending (false);
            // Clearing after the commit leaves only the events the test itself causes.
            listener.events.clear();
        }
    };

    inline juce::MouseEvent fileListMouseAt (juce::Component& c, int x, int y, int clicks = 1)
    {
        const auto now = juce::Time::getCurrentTime();
        const juce::Point<float> p ((float) x, (float) y);
        // The event component and the originator are both c, the press position equals the current
        // one, and clicks sets the click count used for double clicks.
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, juce::ModifierKeys(),
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &c, &c, now, p, now, clicks, false);
    }

    inline juce::MouseWheelDetails wheel (float deltaY)
    {
        // Every wheel field other than deltaY stays zero.
        juce::MouseWheelDetails w {};
        w.deltaY = deltaY;
        return w;
    }
}
