#pragma once

class ProgramParameterTable;

// Where each front-panel section sits on the unscaled 1764 x 330 panel. A
// control's position is its layout position plus its section's x and y; the
// section keys and the section menu scroll to a section's x.
namespace SectionFrames
{
    constexpr int numEntries = 30;

    struct Frame { int section, x, y, width, height; };

    inline constexpr Frame frames[] =
    {
        {  1,   351,  26, 355, 96 },    // oscillator A
        {  2,   351, 122, 535, 96 },    // oscillator B
        {  3,  1375, 122, 365, 96 },    // amplifier envelope
        {  4,   711,  26, 282, 96 },    // mixer
        {  5,    10,  26, 344, 96 },    // poly-mod
        {  6,    10, 218, 344, 96 },    // wheel-mod
        {  7,    10, 122, 344, 96 },    // LFO
        {  8,   351, 218, 101, 96 },    // glide
        {  9,   457, 218,  62, 96 },    // unison and voices
        { 10,   891, 122, 102, 96 },    // vintage
        { 11,   993,  26, 580, 96 },    // filter
        { 12,   993, 122, 390, 96 },    // filter envelope
        { 13,  1375, 218, 365, 96 },    // release and volume
        { 14,  1575,  26, 165, 96 },    // velocity and aftertouch
        { 15,   519, 218, 856, 96 },
        { 16, -1375,  26, 200, 96 },
    };

    // Zeroes the table's four frame arrays (30 entries each), then sets the frames above.
    void build (ProgramParameterTable& table);

    // The scroll value of section-menu item 1-4 (the same as F1-F4): 0, then the
    // x of section 1, 4 and 11 as the table holds it; 0 for an entry the table
    // lacks and for any other item.
    int scrollValueOfItem (const ProgramParameterTable& table, int item);
}
