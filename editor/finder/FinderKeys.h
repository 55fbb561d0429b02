#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the finder makes of a key press. Key codes differ between platforms
// (on Linux they are the typed characters, shifted ones included), so a key is
// recognised by its code or its typed character, whichever names it.
namespace FinderKeys
{
    // The character a key adds to the search: letters in lower case, digits
    // and punctuation with their US shifted forms, number-pad digits as
    // digits; Space and every other key give an empty text.
    juce::String keyCharacter (bool shift, const juce::KeyPress& key);

    // The lower-case letter of a letter key, 0 for any other key.
    juce::juce_wchar letterOf (const juce::KeyPress& key);
}
