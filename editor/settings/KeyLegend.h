#pragma once

// The legend of the computer keys that play the instrument (with Shift): one
// box per key, the key's letter over what it does. The letters are the keys
// the computer-key player handles.
namespace KeyLegend
{
    struct Key
    {
        int xOffset;        // from the legend's left
        bool upperRow;
        const char* letter;
        const char* function;
    };

    constexpr int boxWidth = 30, boxHeight = 32;
    constexpr int upperRowY = 42, lowerRowY = 75;     // from the legend's top

    inline constexpr Key keys[] =
    {
        {   2, false, "Z", "C" },
        {  17, true,  "S", "C#" },
        {  33, false, "X", "D" },
        {  48, true,  "D", "D#" },
        {  64, false, "C", "E" },
        {  95, false, "V", "F" },
        { 110, true,  "G", "F#" },
        { 126, false, "B", "G" },
        { 141, true,  "H", "G#" },
        { 157, false, "N", "A" },
        { 172, true,  "J", "A#" },
        { 188, false, "M", "B" },
        { 252, true,  "I", "Vel+" },
        { 283, true,  "U", "Vel-" },
        { 314, true,  "P", "Oct+" },
        { 345, true,  "O", "Oct-" },
    };
}
