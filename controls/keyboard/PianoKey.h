#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// One key of the on-screen keyboard. A press plays keyboardBaseNote + index on
// the device model's MIDI channel; the release ends the very note the press
// started, whatever the octave or channel is by then. The key shows its new
// state 20 ms after a press and 30 ms after a release.
class PianoKey : public juce::Component,
                 public juce::ChangeBroadcaster,
                 private juce::Timer
{
public:
    PianoKey (MidiCntrState* deviceModel, int index);
    ~PianoKey() override;

    void press (int y);       // y in the overlay at the key's scale
    void release();

    bool isPressed() const noexcept         { return pressed; }
    bool isBlack() const noexcept           { return type == 1; }
    int getIndex() const noexcept           { return index; }
    int getVelocity() const noexcept        { return velocity; }
    int getSoundingNote() const noexcept    { return soundingNote; }

    void setScale (float s) noexcept        { scale = s; }
    void setLayout (juce::Rectangle<int> r) { layout = r; setBounds (r); }
    juce::Rectangle<int> getLayout() const noexcept { return layout; }

    int hitEdge = 0, hitWidth = 0;          // set by the pad's layout, read by the overlay

    void paint (juce::Graphics& g) override;

    static constexpr int showPressMilliseconds = 20, showReleaseMilliseconds = 30;

private:
    void timerCallback() override;

    MidiCntrState* device;
    bool paintedPressed = false;
    bool pressed = false;
    float scale = 1.0f;
    int type = 0;
    int index = 0;
    int velocity = 0;
    int soundingNote = -1, soundingChannel = 1;
    juce::Rectangle<int> layout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoKey)
};
