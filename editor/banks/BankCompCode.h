#pragma once

// The event code the program banks panel leaves in its panelCode field before
// telling its owner.
namespace BankCompCode
{
    constexpr int none = 0;
    constexpr int groupChosen = 200;        // a group button; the grid shows that group
    constexpr int groupMenu = 201;          // PRESETS
    constexpr int useLoadedDataSet = 206;   // the switch changed; read its state
    constexpr int groupFileMenu = 890;      // FILE
    constexpr int transferMenu = 891;       // MIDI
}
