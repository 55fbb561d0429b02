#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The 8-bit codes under which the key strips offer keys to their listeners.
// Any other key is offered (only with a modifier held) as the low 8 bits of its
// key code, letters as their upper-case character.
namespace KeyCommandCode
{
    constexpr int home = 1;
    constexpr int end = 4;
    constexpr int insert = 5;
    constexpr int backspace = 8;
    constexpr int tab = 9;
    constexpr int pageUp = 11;
    constexpr int pageDown = 12;
    constexpr int returnKey = 13;
    constexpr int escape = 27;
    constexpr int left = 28;
    constexpr int right = 29;
    constexpr int up = 30;
    constexpr int down = 31;
    constexpr int space = 32;
    constexpr int deleteKey = 127;
    constexpr int f1 = 200;      // F1-F12 are 200-211
    constexpr int f12 = 211;

    // The code of a key that has one of its own, else -1.
    int ofKey (int frameworkKeyCode);

    // Letters as upper case (some platforms give Ctrl, Alt and Caps Lock
    // letters in lower case); every other key code unchanged.
    int upperCaseLetter (int frameworkKeyCode);
}
