/*
 * Defines the command ids and the table the toolbar builds its buttons from. Each entry pairs an
 * id with its caption and an optional tooltip. The array index sets the button's horizontal slot,
 * so reordering the entries reorders the row. Listeners tell the buttons apart only by these ids,
 * so each id must be unique.
 */
#pragma once

#include <array>

// The ids the toolbar's command buttons carry and report.
namespace EditorCommand
{
    constexpr int banks = 99;
    constexpr int file = 75;
    constexpr int edit = 73;
    constexpr int midi = 77;
    constexpr int param = 777;
    constexpr int send = 701;
    constexpr int receive = 71;
    constexpr int write = 969;
    constexpr int model = 808;

    struct Button
    {
        int id;
        const char* text;
        const char* tooltip;   // nullptr: none
    };

    // The command buttons, left to right.
    constexpr std::array<Button, 9> toolbarButtons {{
        { banks,   "BANKS", "Program Banks  ( F6 )" },
        { file,    "FILE",  nullptr },
        { edit,    "EDIT",  nullptr },
        { midi,    "MIDI",  "MIDI Settings  ( F7 )" },
        { param,   "PARAM", nullptr },
        { send,    "SEND",  "Send Current Preset  (Ctrl+ T)" },
        { receive, "RECV",  "Receive Current Program  (Ctrl+ R)" },
        { write,   "WRITE", "Write to Dorizar  (Ctrl+ W)" },
        { model,   "MODEL", nullptr },
    }};
}
