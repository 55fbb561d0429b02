/*
 * Maps framework key codes to the key strips' own 8-bit command codes by a linear search of a
 * fixed table, and folds lower-case letters to upper case.
 */
#include "controls/keys/KeyCommandCode.h"

namespace KeyCommandCode
{
namespace
{
    struct Entry { int keyCode; int code; };

    const Entry* entries (int& count)
    {
        using K = juce::KeyPress;
        // The table is built once, on the first call. F2-F11 follow f1 in order, so F5 gives 204.
        static const Entry table[] =
        {
            { K::homeKey, home }, { K::endKey, end }, { K::insertKey, insert },
            { K::backspaceKey, backspace }, { K::tabKey, tab },
            { K::pageUpKey, pageUp }, { K::pageDownKey, pageDown },
            { K::returnKey, returnKey }, { K::escapeKey, escape },
            { K::leftKey, left }, { K::rightKey, right }, { K::upKey, up }, { K::downKey, down },
            { K::spaceKey, space }, { K::deleteKey, deleteKey },
            { K::F1Key, f1 }, { K::F2Key, f1 + 1 }, { K::F3Key, f1 + 2 }, { K::F4Key, f1 + 3 },
            { K::F5Key, f1 + 4 }, { K::F6Key, f1 + 5 }, { K::F7Key, f1 + 6 }, { K::F8Key, f1 + 7 },
            { K::F9Key, f1 + 8 }, { K::F10Key, f1 + 9 }, { K::F11Key, f1 + 10 }, { K::F12Key, f12 },
        };

        count = (int) std::size (table);
        return table;
    }
}

int ofKey (int frameworkKeyCode)
{
    int count = 0;
    const auto* table = entries (count);

    for (int i = 0; i < count; ++i)
        if (table[i].keyCode == frameworkKeyCode)
            return table[i].code;

    // -1 marks a key with no code of its own; the caller then falls back to the key code itself.
    return -1;
}

int upperCaseLetter (int frameworkKeyCode)
{
    // Subtracts 32 from a to z only, so 'q' (113) becomes 'Q' (81).
    return frameworkKeyCode >= 'a' && frameworkKeyCode <= 'z' ? frameworkKeyCode - ('a' - 'A') : frameworkKeyCode;
}
}
