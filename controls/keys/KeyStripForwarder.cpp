#include "controls/keys/KeyStripForwarder.h"
#include "controls/keys/KeyPlayClass.h"

KeyStripForwarder::KeyStripForwarder (KeyPlayClass& keyStrip)
    : strip (keyStrip)
{
}

// The strip had the key first when it has the focus and no modal box takes its keys.
bool KeyStripForwarder::passesKeys() const
{
    if (isActive != nullptr && ! isActive())
        return false;

    return juce::Component::getCurrentlyFocusedComponent() != &strip
        || strip.isCurrentlyBlockedByAnotherModalComponent();
}

bool KeyStripForwarder::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    return passesKeys() && strip.keyPressed (key);
}

bool KeyStripForwarder::keyStateChanged (bool isKeyDown, juce::Component*)
{
    return passesKeys() && strip.keyStateChanged (isKeyDown);
}
