#pragma once

#include <juce_core/juce_core.h>
#include <array>

// The instrument's global settings the panel edits, one row per item. The item
// number is also the index of the setting's byte in the globals block.
enum class GlobalItemStyle
{
    box = 0,        // value box with a popup list
    ledSwitch = 1,  // LED toggle
    knob = 3        // drag value
};

// Which list of value texts an item shows; items sharing a list share a type.
enum class GlobalTextType
{
    coarseTune, fineTune, midiChannel, clockMode, clockPort, parameterMode, sysExPort,
    outSelect, seqJack, potMode, sustainPolarity, curve, monoStereo, tunings, ledSwitch
};

struct GlobalItemRow
{
    const char* caption;
    int nrpn;
    int maximum;
    GlobalItemStyle style;
    int x, y, width, height;
    int labelX, labelY;
    GlobalTextType textType;
};

namespace GlobalSettingTable
{
    constexpr int numItems = 18;
    constexpr int labelWidth = 200, labelHeight = 18;

    using S = GlobalItemStyle;
    using T = GlobalTextType;

    inline constexpr std::array<GlobalItemRow, numItems> rows
    { {
        { "COARSE",              1025, 24, S::knob,       44,  44,  64, 62,  54, 107, T::coarseTune },
        { "FINE",                1024, 100, S::knob,     114,  44,  64, 62, 134, 107, T::fineTune },
        { "MIDI CHANNEL:",       1026, 16, S::box,       340,  50, 100, 30, 230,  51, T::midiChannel },
        { "MIDI CLOCK MODE",     1027,  3, S::box,       160, 148, 100, 30,  40, 149, T::clockMode },
        { "MIDI CLOCK PORT",     1028,  1, S::box,       160, 182, 100, 30,  40, 183, T::clockPort },
        { "MIDI PARAM SEND",     1029,  2, S::box,       160, 216, 100, 30,  40, 217, T::parameterMode },
        { "MIDI PARAM RECV",     1030,  2, S::box,       160, 250, 100, 30,  40, 251, T::parameterMode },
        { "MIDI CONTROLLER ENA", 1031,  1, S::ledSwitch, 500, 148,  40, 30, 334, 149, T::ledSwitch },
        { "MIDI SYSEX PORT",     1032,  1, S::box,       160, 284, 100, 30,  40, 285, T::sysExPort },
        { "MIDI OUT SELECT",     1033,  3, S::box,       160, 318, 100, 30,  40, 319, T::outSelect },
        { "LOCAL CONTROL",       1035,  1, S::ledSwitch, 378,  78, 100, 30, 230,  79, T::ledSwitch },
        { "SEQ JACK",            1039,  3, S::box,       464, 182, 100, 30, 334, 183, T::seqJack },
        { "POT MODE",            1037,  2, S::box,       464, 318, 100, 30, 334, 319, T::potMode },
        { "SUSTAIN POLARITY",    1040,  3, S::box,       464, 216, 100, 30, 334, 217, T::sustainPolarity },
        { "VELOCITY CURVE",      1041,  3, S::box,       464, 250, 100, 30, 334, 251, T::curve },
        { "PRESSURE CURVE",      1042,  3, S::box,       464, 284, 100, 30, 334, 285, T::curve },
        { "MONO/STEREO",         1043,  1, S::box,       340, 106, 100, 30, 230, 107, T::monoStereo },
        { "ALT TUNINGS",         1044, 16, S::box,       572, 106, 140, 30, 462, 107, T::tunings },
    } };

    // A value with no name: values above an item's maximum (only a dump from
    // the instrument brings one) and the one value of an item that its
    // instrument list leaves unnamed. The value menu leaves it out.
    inline constexpr const char* unnamedValue = "*/*";

    inline constexpr const char* tuningNames[] =
    {
        "Equal Temperam.", "HrmA1-60", "HrmA-12T", "Meantone", "1/4 Tone Equal Temp.", "19 Tone Equal Temp.",
        "31 Tone Equal Temp.", "Pythagorean C", "JI A7/5D", "3-5 Latt A", "3-7 Latt A", "7 Lim Blk C",
        "Pel Slen B", "JI Maj Yam", "JI Min Yam", "Partch 11", "Arabian C"
    };
}

// Lookups by item number; an item outside 0-17 gives an empty caption, NRPN
// -1 and zero for the numbers.
juce::String globalItemName (int item);
int globalItemNrpn (int item);
int globalItemMax (int item);
int globalItemStyle (int item);      // GlobalItemStyle as int, -1 outside the table
int globalItemX (int item);
int globalItemY (int item);
int globalItemWidth (int item);
int globalItemHeight (int item);
int globalItemLabelX (int item);
int globalItemLabelY (int item);
int globalItemTextType (int item);   // GlobalTextType as int, -1 outside the table

// The text of a value of an item; "*/*" for values outside 0..maximum and for
// an unnamed value, empty for a switch.
juce::String globalValueText (int item, int value);
