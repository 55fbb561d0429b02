#include "controls/keys/KeyStripForwarder.h"
#include "controls/keys/KeyPlayClass.h"

KeyStripForwarder::KeyStripForwarder (KeyPlayClass& keyStrip)
    : strip (keyStrip)
{
}

// The strip had the key first only when it has the focus and no modal box took it.
bool KeyStripForwarder::stripMissedKey() const
{
    if (isActive != nullptr && ! isActive())
        return false;

    return juce::Component::getCurrentlyFocusedComponent() != &strip
        || strip.isCurrentlyBlockedByAnotherModalComponent();
}

bool KeyStripForwarder::modalBoxKeepsKeys() const
{
    if (! strip.isCurrentlyBlockedByAnotherModalComponent())
        return false;

    const auto* box = juce::Component::getCurrentlyModalComponent();
    return box == nullptr || boxHandsKeysToStrip == nullptr || ! boxHandsKeysToStrip (*box);
}

bool KeyStripForwarder::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    return stripMissedKey() && ! modalBoxKeepsKeys() && strip.keyPressed (key);
}

// A key coming up under a modal box still ends the note it held; it starts nothing.
bool KeyStripForwarder::keyStateChanged (bool isKeyDown, juce::Component*)
{
    return stripMissedKey() && strip.keyStateChanged (isKeyDown);
}

void KeyStripForwarder::holderFocusChanged (const juce::Component& holder)
{
    if (! holder.hasKeyboardFocus (true))
        strip.endHeldNotes();
}
