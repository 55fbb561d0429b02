/*
 * Converts program names between text and the 16 name bytes of a record. encodeName cuts or pads
 * the text with padName, then maps each character through encodeCharacter. decodeBytes turns
 * stored bytes back into text and skips every 0 byte.
 */
#include "engine/programs/ProgramNameCoding.h"
#include "engine/programs/ProgramRecord.h"

namespace ProgramNameCoding
{
juce::String padName (const juce::String& text)
{
    return text.substring (0, ProgramRecord::nameLength).paddedRight (' ', ProgramRecord::nameLength);
}

juce::uint8 encodeCharacter (juce::juce_wchar c)
{
    if (c >= 20 && c <= 159)
        return (juce::uint8) c;

    return (juce::uint8) ' ';
}

std::array<juce::uint8, 16> encodeName (const juce::String& text)
{
    std::array<juce::uint8, 16> bytes {};
    auto padded = padName (text);
    auto p = padded.getCharPointer();

    // padName always yields 16 characters, so the pointer never advances past the end of the text.
    for (auto& b : bytes)
        b = encodeCharacter (p.getAndAdvance());

    return bytes;
}

juce::String decodeBytes (const juce::uint8* bytes, int count)
{
    juce::String text;

    for (int i = 0; i < count; ++i)
        if (bytes[i] != 0)
            text += juce::String::charToString ((juce::juce_wchar) bytes[i]);

    return text;
}
}
