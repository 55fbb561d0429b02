#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

class KeyPlayClass;

// Brings a key strip the keys that another component had the focus for.
// Attached to the component that holds everything a user can focus (or to the
// window), it hands the strip every key nothing on the way used and every
// key-state change, unless the strip had them first.
class KeyStripForwarder : public juce::KeyListener
{
public:
    explicit KeyStripForwarder (KeyPlayClass& strip);

    // Keys pass only while this holds (a panel with keys of its own may be open).
    std::function<bool()> isActive;

    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;
    bool keyStateChanged (bool isKeyDown, juce::Component* originatingComponent) override;

private:
    bool passesKeys() const;

    KeyPlayClass& strip;

    JUCE_DECLARE_NON_COPYABLE (KeyStripForwarder)
};
