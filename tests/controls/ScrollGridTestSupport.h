#pragma once

#include "MouseAndRepaintProbe.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Driving the scroll bars and the program grid as a user does: mouse events from
// the main mouse source sent to the control's own handlers, repaints counted,
// and the control rendered over a known background for pixel checks.
namespace ScrollGridTest
{
inline juce::MouseEvent mouseEvent (juce::Component& c, juce::Point<int> at, juce::Point<int> downAt,
                                    juce::ModifierKeys mods)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    return { source, at.toFloat(), mods, juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation, juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX, juce::MouseInputSource::defaultTiltY,
             &c, &c, now, downAt.toFloat(), now, 1, at != downAt };
}

inline juce::ModifierKeys leftButton()   { return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier); }
inline juce::ModifierKeys rightButton()  { return juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier); }

// A press, a drag and a release at (x, y), each from the press point given.
using ControlProbe::press;

inline void drag (juce::Component& c, juce::Point<int> from, int x, int y)
{
    c.mouseDrag (mouseEvent (c, { x, y }, from, leftButton()));
}

inline void release (juce::Component& c, juce::Point<int> from, int x, int y)
{
    c.mouseUp (mouseEvent (c, { x, y }, from, juce::ModifierKeys()));
}

// deltaY < 0 is a downward wheel movement.
inline void wheel (juce::Component& c, int x, int y, float deltaY)
{
    juce::MouseWheelDetails details;
    details.deltaX = 0.0f;
    details.deltaY = deltaY;
    details.isReversed = false;
    details.isSmooth = false;
    details.isInertial = false;
    c.mouseWheelMove (mouseEvent (c, { x, y }, { x, y }, juce::ModifierKeys()), details);
}

// Counts the repaints a visible component asks for (the component owns it).
class RepaintCounter : public juce::CachedComponentImage
{
public:
    static RepaintCounter& attachTo (juce::Component& c)
    {
        auto* counter = new RepaintCounter();
        c.setVisible (true);
        c.setCachedComponentImage (counter);
        return *counter;
    }

    int count = 0;

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override                      { ++count; return true; }
    bool invalidate (const juce::Rectangle<int>&) override { ++count; return true; }
    void releaseResources() override {}
};

// The component painted over an opaque background.
inline juce::Image render (juce::Component& c, juce::Colour background)
{
    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (background);
    c.paintEntireComponent (g, false);
    return image;
}

using ControlProbe::ChangeCounter;

// The change messages an action sends, delivered at once.
template <typename Action>
int changesAfter (juce::ChangeBroadcaster& broadcaster, Action&& action)
{
    ChangeCounter changes (broadcaster);
    action();
    broadcaster.dispatchPendingMessages();
    return changes.count;
}
}
