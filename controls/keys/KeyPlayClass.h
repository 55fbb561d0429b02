#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/common/ControlListenerList.h"
#include "controls/keys/KeyPlayListener.h"
#include "controls/keys/KeyStripForwarder.h"

class MidiCntrState;

// The small focusable strip through which a window takes the computer keyboard.
// Keys become KeyCommandCodes offered to the listeners with the current context
// id; a shifted letter no listener used plays the instrument through the device
// model's computer-key player, whose status text the strip shows for 750 ms.
// Mouse gestures on the strip go to the listeners (their owners drag with them).
class KeyPlayClass : public juce::Component,
                     private juce::Timer
{
public:
    KeyPlayClass (MidiCntrState* deviceModel, int contextId);
    ~KeyPlayClass() override;

    void addListener (KeyPlayListener* listener);
    void removeListener (KeyPlayListener* listener);

    void setContextId (int id) noexcept       { contextId = id; }
    int getContextId() const noexcept         { return contextId; }
    void setLook (juce::Colour background, juce::Colour text, float fontHeight);
    const juce::String& getText() const noexcept { return text; }

    // The key's command or note; true when a listener or the player used it.
    bool translateKey (const juce::KeyPress& key);

    bool keyPressed (const juce::KeyPress& key) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusLost (FocusChangeType cause) override;

    // Ends every note the computer keys hold, each on its own channel.
    void endHeldNotes();

    // Hands this strip the keys another component had the focus for: the owner
    // attaches it to the component holding everything a user can focus.
    KeyStripForwarder& keysFromElsewhere() noexcept { return forwarder; }
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    static constexpr int statusShowMilliseconds = 750;

private:
    void timerCallback() override;
    bool dispatch (int code, const juce::ModifierKeys& modifiers);

    MidiCntrState* device;
    ControlListenerList<KeyPlayListener> listeners;
    juce::Colour backgroundColour { 0xff000000 }, textColour { 0xffffffff };
    float fontHeight = 12.0f;
    juce::String text;
    int contextId;
    KeyStripForwarder forwarder { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};
