#pragma once

// Which control edits a program parameter on the front panel.
namespace ControlKind
{
    constexpr int knob = 3;
    constexpr int narrowSwitchLeft = 102;
    constexpr int switchButton = 103;
    constexpr int narrowSwitchRight = 104;
    constexpr int revSwitch = 110;
    constexpr int threeWaySwitch = 111;
    constexpr int none = 65535;
}
