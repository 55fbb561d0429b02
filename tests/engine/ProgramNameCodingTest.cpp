/*
 * Checks the 16-byte stored form of program names. Text is padded with spaces or cut to 16,
 * characters outside 20 to 159 are stored as spaces, and decoding drops zero bytes while keeping
 * others such as 0xE9.
 */
#include <gtest/gtest.h>
#include "engine/programs/ProgramNameCoding.h"

TEST (ProgramNameCoding, EncodesPaddedAndCut)
{
    struct Case { juce::String text; const char* stored; };
    const Case cases[] {
        { "Lead",                 "Lead            " },
        { "",                     "                " },
        { "Twenty Characters!!",  "Twenty Character" },
        { "exactly sixteen!",     "exactly sixteen!" },
    };

    for (const auto& c : cases)
    {
        const auto bytes = ProgramNameCoding::encodeName (c.text);
        EXPECT_EQ (juce::String (reinterpret_cast<const char*> (bytes.data()), 16), juce::String (c.stored)) << c.text;
    }
}

TEST (ProgramNameCoding, CharactersOutsideTheStoredRangeBecomeSpaces)
{
    // 20 and 159 are the ends of the kept range; 19, just below it, becomes a space.
    EXPECT_EQ (ProgramNameCoding::encodeCharacter ('A'), 'A');
    EXPECT_EQ (ProgramNameCoding::encodeCharacter (20), 20);
    EXPECT_EQ (ProgramNameCoding::encodeCharacter (159), 159);
    EXPECT_EQ (ProgramNameCoding::encodeCharacter (19), ' ');
    EXPECT_EQ (ProgramNameCoding::encodeCharacter (0xE9), ' ');     // é
    EXPECT_EQ (ProgramNameCoding::encodeCharacter (0x20AC), ' ');   // €

    // The UTF-8 é after Caf is one character, so only position 3 turns into a space.
    const auto bytes = ProgramNameCoding::encodeName (juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9")));
    EXPECT_EQ (bytes[3], ' ');
}

TEST (ProgramNameCoding, DecodingSkipsZeroBytes)
{
    const juce::uint8 bytes[] { 'A', 0, 'B', 0xE9 };
    EXPECT_EQ (ProgramNameCoding::decodeBytes (bytes, 4), juce::String ("AB") + juce::String::charToString (0xE9));
}
