#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/scroll/ScrollTrack.h"

// The horizontal scroll bar: an integer value 0..maximum moved by the arrow
// zones (held: one more step every 500 ms), a press in the track (the thumb
// centres on the pointer) and thumb drags. Every change of the value sends a
// change message; the owner reads the value.
class HorScrollClass : public juce::Component,
                       public juce::Timer,
                       public juce::ChangeBroadcaster,
                       public juce::SettableTooltipClient
{
public:
    enum RepeatAction { noRepeat = 0, stepUp = 1, stepDown = 2, pageUp = 3, pageDown = 4 };

    explicit HorScrollClass (int maximum);
    ~HorScrollClass() override;

    void setValue (int newValue);
    void step (int delta);

    int getValue() const            { return value; }
    int getMaximum() const          { return maximum; }
    // A new maximum (negative reads as 0); a value past it moves to it.
    void setMaximum (int newMaximum);

    int getThumbWidth() const       { return thumbWidth; }
    // The thumb's left edge in the bar, as painted and as hit by the mouse.
    int getThumbLeft() const;
    bool isRepeating() const        { return repeating; }
    int getRepeatAction() const     { return repeatAction; }
    int getTrackRebuildCount() const { return trackCache.rebuildCount(); }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void timerCallback() override;

private:
    ScrollTrack::Axis axis() const   { return { getWidth(), thumbWidth, (double) maximum }; }
    void stopRepeat();

    int pageSize = 2;
    int maximum;
    int value = 0;
    int thumbWidth = 60;
    juce::Image picture;
    juce::Image thumbImage;
    ScrollTrack::Cache trackCache;
    bool dragging = false;
    bool repeating = false;
    int repeatAction = noRepeat;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HorScrollClass)
};
