#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the tests of the buttons, labels and displays use to act as a user:
// mouse events from the desktop's main mouse source sent to a control's own
// handlers, a record of the areas a control asks to repaint, and snapshots.
namespace ControlProbe
{
    inline juce::MouseEvent mouseAt (juce::Component& c, int x, int y, bool dragged = false,
                                     juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        const auto now = juce::Time::getCurrentTime();
        const juce::Point<float> position ((float) x, (float) y);
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                                 juce::MouseInputSource::defaultPressure,
                                 juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation,
                                 juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY,
                                 &c, &c, now, position, now, 1, dragged);
    }

    inline void press (juce::Component& c, int x, int y,
                       juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        c.mouseDown (mouseAt (c, x, y, false, mods));
    }
    inline void drag (juce::Component& c, int x, int y)    { c.mouseDrag (mouseAt (c, x, y, true)); }
    inline void release (juce::Component& c, int x, int y) { c.mouseUp (mouseAt (c, x, y, false, {})); }
    inline void enter (juce::Component& c, int x, int y)   { c.mouseEnter (mouseAt (c, x, y, false, {})); }
    inline void leave (juce::Component& c, int x, int y)   { c.mouseExit (mouseAt (c, x, y, false, {})); }
    inline void move (juce::Component& c, int x, int y)    { c.mouseMove (mouseAt (c, x, y, false, {})); }

    inline void click (juce::Component& c, int x, int y)
    {
        press (c, x, y);
        release (c, x, y);
    }

    // Records every area the component asks to repaint. The component owns the
    // probe; detach it before taking a snapshot (a cached image paints instead
    // of the component).
    class RepaintProbe : public juce::CachedComponentImage
    {
    public:
        static RepaintProbe& attach (juce::Component& c)
        {
            c.setVisible (true);
            auto* probe = new RepaintProbe (c);
            c.setCachedComponentImage (probe);
            probe->clear();
            return *probe;
        }

        static void detach (juce::Component& c) { c.setCachedComponentImage (nullptr); }

        juce::Array<juce::Rectangle<int>> areas;

        bool wholeComponentRepainted() const { return areas.contains (owner.getLocalBounds()); }
        void clear() { areas.clear(); }

        void paint (juce::Graphics&) override {}
        bool invalidateAll() override { areas.add (owner.getLocalBounds()); return true; }
        bool invalidate (const juce::Rectangle<int>& area) override { areas.add (area); return true; }
        void releaseResources() override {}

    private:
        explicit RepaintProbe (juce::Component& c) : owner (c) {}
        juce::Component& owner;
    };

    inline juce::Image snapshot (juce::Component& c)
    {
        return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
    }

    // Same colour but for the rounding of premultiplied pixels.
    inline bool nearColour (juce::Colour a, juce::Colour b, int tolerance = 2)
    {
        return std::abs (a.getAlpha() - b.getAlpha()) <= tolerance && std::abs (a.getRed() - b.getRed()) <= tolerance
            && std::abs (a.getGreen() - b.getGreen()) <= tolerance && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
    }

    // Pixels in the area whose colour is far from `background`: text or drawing.
    inline int inkIn (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background, int threshold = 60)
    {
        int count = 0;
        area = area.getIntersection (image.getBounds());

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                const int d = std::abs (c.getRed() - background.getRed()) + std::abs (c.getGreen() - background.getGreen())
                            + std::abs (c.getBlue() - background.getBlue()) + std::abs (c.getAlpha() - background.getAlpha());
                count += d > threshold ? 1 : 0;
            }

        return count;
    }

    // Counts the change messages of one broadcaster, delivered at once.
    class ChangeCounter : public juce::ChangeListener
    {
    public:
        explicit ChangeCounter (juce::ChangeBroadcaster& b) : broadcaster (b) { broadcaster.addChangeListener (this); }
        ~ChangeCounter() override { broadcaster.removeChangeListener (this); }

        int delivered()
        {
            broadcaster.dispatchPendingMessages();
            return count;
        }

        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

        int count = 0;

    private:
        juce::ChangeBroadcaster& broadcaster;
    };
}
