/*
 * Checks how FinderKeys turns a key press and a separate Shift flag into the text a key adds to
 * the finder's search, and how it picks a letter out of a press. Each table row becomes a
 * modifier-free KeyPress through key(). Each row is passed to keyCharacter with its own Shift
 * flag. A shifted symbol such as ')' for '0' must therefore come from that flag when the press
 * carries no typed character. letterOf is checked on codes and typed characters separately.
 */
#include <gtest/gtest.h>

#include "editor/finder/FinderKeys.h"

// The character each key adds to the finder's search. A key comes either as
// the other platforms give it (the unshifted key code, the typed character
// beside it) or as Linux gives it (the typed character as the code).
namespace
{
// Modifiers are always empty here, so Shift reaches keyCharacter only as its own argument; a typed
// character of 0 stands for a press that carries none.
juce::KeyPress key (int code, juce::juce_wchar typed = 0)
{
    return juce::KeyPress (code, juce::ModifierKeys(), typed);
}
}

TEST (FinderKeys, KeyCharacterTable)
{
    // Letters come out lower case whether they arrive by code or by typed character. A shifted
    // digit or punctuation key with no typed character maps to the symbol above it, as '2' to '@'.
    // The number pad gives its digit even with Shift. Space, Return, F1, arrows and the non-ASCII
    // code 0xe9 add nothing.
    const struct { int code; juce::juce_wchar typed; bool shift; const char* text; } cases[]
    {
        { 'B', 'b', false, "b" }, { 'B', 'B', true, "b" }, { 'b', 'b', false, "b" }, { 'Z', 0, true, "z" },
        { '1', '1', false, "1" }, { '1', '!', true, "!" }, { '!', '!', true, "!" },
        { '0', 0, true, ")" },    { '2', 0, true, "@" },   { '6', 0, true, "^" },  { '9', 0, true, "(" },
        { '8', '*', true, "*" },  { '*', '*', true, "*" }, { '*', '*', false, "*" },
        { '=', '=', false, "=" }, { '=', '+', true, "+" }, { '+', '+', true, "+" }, { '+', '+', false, "+" },
        { '-', '-', false, "-" }, { '-', '-', true, "-" }, { '_', '_', true, "-" },
        { '`', '`', false, "`" }, { '~', '~', true, "~" }, { ',', 0, false, "," }, { '<', '<', true, "<" },
        { '.', 0, true, ">" },    { '/', 0, true, "?" },   { '[', 0, true, "{" },  { ']', 0, false, "]" },
        { ';', 0, true, ":" },    { '\'', 0, false, "'" }, { '\'', 0, true, "\"" },
        { '\\', '\\', false, "" }, { '\\', 0, true, "|" }, { '|', '|', true, "|" },
        { juce::KeyPress::numberPad0, 0, false, "0" }, { juce::KeyPress::numberPad7, 0, true, "7" },
        { juce::KeyPress::spaceKey, ' ', false, "" }, { juce::KeyPress::spaceKey, ' ', true, "" },
        { juce::KeyPress::returnKey, 0, false, "" }, { juce::KeyPress::F1Key, 0, false, "" },
        { juce::KeyPress::leftKey, 0, true, "" }, { 0xe9, 0xe9, false, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (FinderKeys::keyCharacter (c.shift, key (c.code, c.typed)), juce::String::fromUTF8 (c.text))
            << "code " << c.code << (c.shift ? " with Shift" : "");
}

TEST (FinderKeys, LettersAreFoundByCodeOrTypedCharacter)
{
    EXPECT_EQ (FinderKeys::letterOf (key ('Z')), (juce::juce_wchar) 'z');
    EXPECT_EQ (FinderKeys::letterOf (key ('z', 'z')), (juce::juce_wchar) 'z');
    // Code 0x1a is no letter, so the typed 'x' decides.
    EXPECT_EQ (FinderKeys::letterOf (key (0x1a, 'x')), (juce::juce_wchar) 'x');
    // Non-letters give 0, whether the character comes as the code or as the typed character.
    EXPECT_EQ (FinderKeys::letterOf (key ('1', '!')), (juce::juce_wchar) 0);
    EXPECT_EQ (FinderKeys::letterOf (key (':', ':')), (juce::juce_wchar) 0);
}
