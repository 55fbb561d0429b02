#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/scroll/ScrollTrack.h"

// The vertical scroll bar: an integer value 0..maximum moved by the arrow
// zones (one step a press), page presses above and below the thumb, and drags.
// Every change of the value sends a change message; the owner reads the value.
// A new bar shows its thumb at the end (value 80 of 80).
class VerScrollClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    VerScrollClass();
    ~VerScrollClass() override;

    void setValue (int newValue);
    void step (int delta);

    int getValue() const             { return value; }
    float getMaximum() const         { return maximum; }
    // A new maximum (negative reads as 0); a value past it moves to it.
    void setMaximum (float newMaximum);

    int getThumbHeight() const       { return thumbHeight; }
    // The thumb's top edge in the bar, as painted and as hit by the mouse.
    int getThumbTop() const;
    int getTrackRebuildCount() const { return trackCache.rebuildCount(); }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

private:
    ScrollTrack::Axis axis() const   { return { getHeight(), thumbHeight, (double) maximum }; }
    int clampToRange (int v) const;

    int pageSize = 1;
    float maximum = 80.0f;
    int value = 80;
    int thumbHeight = 60;
    juce::Image picture;
    juce::Image thumbImage;
    ScrollTrack::Cache trackCache;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerScrollClass)
};
