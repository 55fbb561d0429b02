#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/keyboard/KeyOverlay.h"
#include "controls/keyboard/PianoKey.h"

class MidiCntrState;

// The 65 keys of the on-screen keyboard (38 white), from keyboardBaseNote up,
// with the overlay that plays them.
class PianoPad : public juce::Component
{
public:
    explicit PianoPad (MidiCntrState* deviceModel);
    ~PianoPad() override;

    // Places the pad, its keys and the overlay for scale s.
    void layout (float s);

    // Ends every note a key still holds.
    void releaseAllKeys();

    PianoKey& getKey (int index)             { return *keys[index]; }
    KeyOverlay& getOverlay() noexcept        { return overlay; }
    float getScale() const noexcept          { return scale; }

    void paint (juce::Graphics& g) override;

private:
    MidiCntrState* device;
    juce::OwnedArray<PianoKey> keys;
    float scale = 1.0f;
    KeyOverlay overlay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoPad)
};
