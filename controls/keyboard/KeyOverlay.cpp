/*
 * Maps pointer positions on the pad to keys and calls PianoKey press and release, which send the
 * notes.
 */
#include "controls/keyboard/KeyOverlay.h"
#include "controls/keyboard/PianoKey.h"

KeyOverlay::KeyOverlay()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void KeyOverlay::setKeys (const juce::Array<PianoKey*>& keysInOrder)
{
    keys = keysInOrder;
    keyCount = keys.size();
}

// Across the black keys' height every key counts from its hit edge; below it
// only the white keys do.
int KeyOverlay::keyAt (int x, int y) const
{
    // The band test reads keys[1] (a black key), so fewer than two keys yield no key.
    if (keyCount < 2)
        return -1;

    if (y < keys[1]->getLayout().getHeight())
    {
        int result = 0;

        // Keeps the last key whose hit edge is at or left of x, so the result relies on hit edges
        // rising with the index; a point left of every key gives key 0.
        for (int k = 0; k < keyCount; ++k)
            if (keys[k]->hitEdge <= x)
                result = k;

        return result;
    }

    int result = -1;

    for (int k = 0; k < keyCount; ++k)
        if (! keys[k]->isBlack() && keys[k]->getLayout().getX() <= x)
            result = k;

    return result;
}

void KeyOverlay::mouseDown (const juce::MouseEvent& e)
{
    const auto k = keyAt (e.x, e.y);

    if (isKeyIndex (k))
        keys[k]->press (e.y);
}

void KeyOverlay::mouseDrag (const juce::MouseEvent& e)
{
    const auto k = keyAt (e.x, e.y);

    if (! isKeyIndex (k) || k == currentKey)
        return;

    // When the pointer moves onto a new key, the first drag event presses it; the next change of
    // key only releases it, and the key after that is pressed by a later event.
    if (currentKey == -1)
    {
        currentKey = k;
        keys[k]->press (e.y);
        return;
    }

    keys[currentKey]->release();
    currentKey = -1;
}

void KeyOverlay::mouseUp (const juce::MouseEvent&)
{
    for (auto* key : keys)
        key->release();
}
