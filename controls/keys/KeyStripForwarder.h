#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

class KeyPlayClass;

// Brings a key strip the keys that another component had the focus for.
// Attached to the component that holds everything a user can focus (or to the
// window), it hands the strip every key nothing on the way used and every
// key-state change, unless the strip had them first. A modal box lets no key
// through. It also ends the notes the computer keys hold once that component
// has lost the keyboard focus, whichever of its children had it.
class KeyStripForwarder : public juce::KeyListener
{
public:
    explicit KeyStripForwarder (KeyPlayClass& strip);

    // Keys pass only while this holds (a panel with keys of its own may be open).
    std::function<bool()> isActive;

    // A modal box whose keys are the strip's (it has a key context of its own);
    // keys pressed under any other modal box stay with the box.
    std::function<bool (const juce::Component& modalBox)> boxHandsKeysToStrip;

    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;
    bool keyStateChanged (bool isKeyDown, juce::Component* originatingComponent) override;

    // Called by the holder from its focusOfChildComponentChanged: once nothing
    // in it has the keyboard focus (another window took it, or the focused part
    // went), no key comes up here any more, so the held notes end now.
    void holderFocusChanged (const juce::Component& holder);

private:
    bool stripMissedKey() const;
    bool modalBoxKeepsKeys() const;

    KeyPlayClass& strip;

    JUCE_DECLARE_NON_COPYABLE (KeyStripForwarder)
};
