#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// A miniature of the MIDI range that shows (and, pressed or dragged, sets) which
// 65 notes the keys cover: keyboardBaseNote, snapped to 0 or the C of an octave.
class OctaveKeyClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    explicit OctaveKeyClass (MidiCntrState* deviceModel);

    void setBaseNote (int note);
    int getBaseNote() const noexcept     { return baseNote; }

    // Its own scale c (0.7 of the panel's) and bounds.
    void setScale (double c);
    double getScale() const noexcept     { return scale; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    void chooseAt (int x);

    MidiCntrState* device;
    double scale = 1.0;
    int baseNote = 0;
    juce::Image picture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctaveKeyClass)
};
