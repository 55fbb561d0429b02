/*
 * Builds mouse events from the desktop's main mouse source so tests can press, drag and release a
 * component by calling its handlers directly.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Mouse events for the controls' own handlers, from the main mouse source.
namespace ControlMouse
{
    inline juce::MouseEvent at (juce::Component& c, juce::Point<int> position,
                                juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier,
                                juce::Point<int> downPosition = { -1, -1 })
    {
        // A negative x means no separate press point: the press is taken at the event's own
        // position.
        const auto down = downPosition.x < 0 ? position : downPosition;
        const auto now = juce::Time::getCurrentTime();
        // The event uses the default pressure, no orientation, rotation or tilt, and one click,
        // and is marked as dragged whenever the position differs from the press point.
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position.toFloat(), mods,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &c, &c, now, down.toFloat(), now, 1, position != down);
    }

    inline juce::MouseEvent right (juce::Component& c, juce::Point<int> position)
    {
        return at (c, position, juce::ModifierKeys::rightButtonModifier);
    }

    inline juce::MouseWheelDetails wheel (float deltaY)
    {
        juce::MouseWheelDetails w {};
        w.deltaY = deltaY;
        return w;
    }

    // Press at `from`, drag through each point, release at the last.
    inline void drag (juce::Component& c, juce::Point<int> from, std::initializer_list<juce::Point<int>> through)
    {
        c.mouseDown (at (c, from));
        auto last = from;

        for (auto p : through)
        {
            c.mouseDrag (at (c, p, juce::ModifierKeys::leftButtonModifier, from));
            last = p;
        }

        // The release carries no modifiers, since no button is held any more.
        c.mouseUp (at (c, last, juce::ModifierKeys(), from));
    }
}
