#pragma once

#include <juce_core/juce_core.h>

// How program names travel in the 16 name bytes of a record.
namespace ProgramNameCoding
{
    // Cut to 16 characters and padded with spaces.
    juce::String padName (const juce::String& text);

    // The stored byte of one character: printable ASCII as itself, a character
    // without a code between 20 and 159 as a space.
    juce::uint8 encodeCharacter (juce::juce_wchar c);

    // The 16 bytes of a name.
    std::array<juce::uint8, 16> encodeName (const juce::String& text);

    // Bytes back to text; a 0 byte adds nothing.
    juce::String decodeBytes (const juce::uint8* bytes, int count);
}
