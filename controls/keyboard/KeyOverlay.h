#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PianoKey;

// Lies over the whole key pad and turns mouse gestures into key presses:
// pressing plays the key under the pointer, dragging across keys plays each in
// turn (releasing the previous one first), letting go releases every key.
class KeyOverlay : public juce::Component
{
public:
    KeyOverlay();

    void setKeys (const juce::Array<PianoKey*>& keysInOrder);

    // The key under (x, y) in overlay coordinates, or -1.
    int keyAt (int x, int y) const;

    int getCurrentKeyIndex() const noexcept   { return currentKey; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    bool isKeyIndex (int k) const noexcept    { return k >= 0 && k < keyCount; }

    juce::Array<PianoKey*> keys;
    int keyCount = 0;
    int currentKey = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyOverlay)
};
