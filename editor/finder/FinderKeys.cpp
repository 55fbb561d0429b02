/*
 * Maps a key press to the character the finder's search appends, and to the letter that plays the
 * instrument. letterOf checks the key code, then the text character, for an ASCII letter and
 * lowercases it. keyCharacter tries that first, then number-pad digits, then minus, plus and star,
 * then the punctuation pairs, using the pair's shifted or plain form by the caller's shift flag.
 * Anything else gives an empty string.
 */
#include "editor/finder/FinderKeys.h"

namespace FinderKeys
{
namespace
{
    // Each key's unshifted and shifted character (a plain backslash types nothing).
    struct KeyPair { juce::juce_wchar plain, shifted; };

    constexpr KeyPair keyPairs[]
    {
        { '0', ')' }, { '1', '!' }, { '2', '@' }, { '3', '#' }, { '4', '$' },
        { '5', '%' }, { '6', '^' }, { '7', '&' }, { '8', '*' }, { '9', '(' },
        { '`', '~' }, { ',', '<' }, { '.', '>' }, { '/', '?' }, { '[', '{' },
        { ']', '}' }, { ';', ':' }, { '=', '+' }, { '\'', '"' }, { '\\', '|' }
    };

    // Keys that type their own character with or without Shift ("_" is a
    // shifted "-" where the code is the typed character).
    juce::juce_wchar sameEitherWay (juce::juce_wchar c)
    {
        // Both '-' and '_' give '-'.
        if (c == '-' || c == '_')
            return '-';

        // Zero means the character has no fixed form, so the caller goes on to the pairs.
        return (c == '+' || c == '*') ? c : 0;
    }

    bool isAsciiLetter (int c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    int numberPadDigit (int keyCode)
    {
        // Number-pad key codes are not the digits' characters, so each is matched to its position
        // and turned into the ASCII digit.
        const int pad[] { juce::KeyPress::numberPad0, juce::KeyPress::numberPad1, juce::KeyPress::numberPad2,
                          juce::KeyPress::numberPad3, juce::KeyPress::numberPad4, juce::KeyPress::numberPad5,
                          juce::KeyPress::numberPad6, juce::KeyPress::numberPad7, juce::KeyPress::numberPad8,
                          juce::KeyPress::numberPad9 };

        for (int d = 0; d < 10; ++d)
            if (pad[d] == keyCode)
                return '0' + d;

        return 0;
    }

    // The pair a character belongs to, as either of its forms.
    const KeyPair* pairOf (juce::juce_wchar c)
    {
        // Keys with no text character report 0; they match no pair.
        if (c == 0)
            return nullptr;

        for (const auto& pair : keyPairs)
            if (pair.plain == c || pair.shifted == c)
                return &pair;

        return nullptr;
    }
}

juce::juce_wchar letterOf (const juce::KeyPress& key)
{
    // The key code is tried first and the text character second; the first letter found is
    // lowercased, so 'Q' gives 'q'.
    for (const auto c : { (int) key.getKeyCode(), (int) key.getTextCharacter() })
        if (isAsciiLetter (c))
            return (juce::juce_wchar) juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) c);

    return 0;
}

juce::String keyCharacter (bool shift, const juce::KeyPress& key)
{
    if (const auto letter = letterOf (key))
        return juce::String::charToString (letter);

    if (const auto digit = numberPadDigit (key.getKeyCode()))
        return juce::String::charToString ((juce::juce_wchar) digit);

    // Either form of a pair finds the same pair, so the caller's shift flag alone decides the
    // result: the ',' key with shift gives '<'.
    for (const auto c : { (juce::juce_wchar) key.getKeyCode(), key.getTextCharacter() })
    {
        if (const auto own = sameEitherWay (c))
            return juce::String::charToString (own);

        if (const auto* pair = pairOf (c))
        {
            // A plain backslash gives 0 and so an empty string; a shifted one gives '|'.
            const auto typed = shift ? pair->shifted : (pair->plain == '\\' ? 0 : pair->plain);
            return typed == 0 ? juce::String() : juce::String::charToString (typed);
        }
    }

    return {};
}
}
