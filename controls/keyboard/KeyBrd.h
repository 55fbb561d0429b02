#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/keyboard/OctaveKeyClass.h"
#include "controls/keyboard/PianoPad.h"
#include "controls/keyboard/VelIndClass.h"
#include "controls/keyboard/WheelCnt.h"
#include "controls/keys/KeyPlayClass.h"

class MidiCntrState;

// The keyboard panel at the bottom of the editor: 65 keys, the pitch and
// modulation wheels, the velocity bar, the octave chooser, a status line and
// the key strip that takes the computer keyboard. Its top edge (and the key
// strip) is a grip: dragging moves the panel up and down, and a change message
// at the end of a drag lets the owner dock it.
//
// Destroying the panel ends every note its keys hold and re-centres a pitch
// wheel that is off centre.
class KeyBrd : public juce::Component,
               public KeyPlayListener,
               public juce::ChangeListener,
               public juce::ChangeBroadcaster
{
public:
    explicit KeyBrd (MidiCntrState* deviceModel);
    ~KeyBrd() override;

    // Places the panel at (0, y), w x h at scale s (a scale above 1 widens the
    // panel but keeps the last scale), and its children.
    void setScale (float s, int y, int w, int h);
    float getScale() const noexcept           { return scale; }

    void setStatusText (const juce::String& text);
    const juce::String& getStatusText() const noexcept { return statusText; }

    KeyPlayClass& getKeyStrip() noexcept      { return *keyStrip; }
    OctaveKeyClass& getOctaveChooser() noexcept { return *octaveChooser; }
    WheelCnt& getPitchWheel() noexcept        { return *pitchWheel; }
    WheelCnt& getModulationWheel() noexcept   { return *modulationWheel; }
    VelIndClass& getVelocityBar() noexcept    { return *velocityBar; }
    PianoPad& getKeyPad() noexcept            { return *keyPad; }
    bool isDragging() const noexcept          { return dragging; }

    // KeyPlayListener: the strip's gestures move the panel.
    bool keyCommand (int contextId, int keyCode, bool shift, bool alt, bool ctrl, bool command) override;
    void keyPlayMouseDown (int x, int y) override;
    void keyPlayMouseUp (int x, int y) override;
    void keyPlayMouseDrag (int x, int y) override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    static constexpr int lowestPanelY = 24;

private:
    void dragTo (int pointerY);
    void endDrag();
    int gripHeight() const;

    MidiCntrState* device;
    std::unique_ptr<KeyPlayClass> keyStrip;
    float scale = 1.0f;
    std::unique_ptr<OctaveKeyClass> octaveChooser;
    std::unique_ptr<WheelCnt> modulationWheel, pitchWheel;
    juce::String statusText { "OFF-LINE" };
    std::unique_ptr<VelIndClass> velocityBar;
    std::unique_ptr<PianoPad> keyPad;
    juce::Image wellPicture, stripPicture;
    int dragStartY = 0;
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyBrd)
};
