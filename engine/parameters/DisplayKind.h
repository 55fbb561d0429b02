#pragma once

// How a program parameter's value is shown.
namespace DisplayKind
{
    constexpr int number = 0;
    constexpr int offOn = 12;
    constexpr int oscillatorFrequency = 13;
    constexpr int voiceCount = 20;
    constexpr int fineTune = 21;
    constexpr int threeWay = 70;
}
