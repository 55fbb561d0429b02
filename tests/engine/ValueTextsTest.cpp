#include <gtest/gtest.h>
#include "engine/parameters/ValueTexts.h"

#include <climits>

namespace
{
    struct ValueCase
    {
        int displayKind;
        // Kind 21 shows value − 60 without wrapping, so INT_MIN gives -2147483708; kind 70 falls
        // back to the same offset for values other than 0, 1 and 2.
        int value;
        const char* expected;
    };

    // Kind 13 counts quarter tones from C0. Value 61 is semitone 30, octave 30 / 12 = 2, note 6
    // (F#), and the odd value adds "+", giving "F#2+". From 96 up every value shows C4, and of the
    // negatives only -24 has a text.
    const ValueCase valueCases[] =
    {
        // number
        { 0, 64, "64" }, { 0, 0, "0" }, { 0, -5, "-5" }, { 0, 399, "399" },
        // off/on switch
        { 12, 0, "OFF" }, { 12, 1, "ON" }, { 12, 2, "ON" }, { 12, -1, "ON" },
        // oscillator frequency in quarter tones
        { 13, 0, "C0" }, { 13, 1, "C0+" }, { 13, 2, "C#0" }, { 13, 3, "C#0+" },
        { 13, 20, "A#0" }, { 13, 22, "B0" }, { 13, 23, "B0+" }, { 13, 24, "C1" },
        { 13, 47, "B1+" }, { 13, 48, "C2" }, { 13, 61, "F#2+" }, { 13, 95, "B3+" },
        { 13, 96, "C4" }, { 13, 97, "C4" }, { 13, 120, "C4" }, { 13, 127, "C4" }, { 13, INT_MAX, "C4" },
        { 13, -1, "*/*" }, { 13, -23, "*/*" }, { 13, -24, "C-1" }, { 13, -25, "*/*" }, { 13, INT_MIN, "*/*" },
        // voice count
        { 20, 0, "1 Voice" }, { 20, 1, "2 Voices" }, { 20, 5, "6 Voices" }, { 20, 6, "Chord" },
        { 20, 7, "*/*" }, { 20, 127, "*/*" }, { 20, -1, "0 Voices" }, { 20, -3, "-2 Voices" },
        // fine tune, centred on 60
        { 21, 0, "-60" }, { 21, 59, "-1" }, { 21, 60, "0" }, { 21, 61, "1" }, { 21, 120, "60" },
        { 21, INT_MIN, "-2147483708" },
        // three-way switch
        { 70, 0, "OFF" }, { 70, 1, "HALF" }, { 70, 2, "FULL" }, { 70, 3, "-57" }, { 70, 120, "60" }, { 70, -1, "-61" },
        // kinds without a text
        { 1, 0, "*/*" }, { 14, 1, "*/*" }, { 71, 2, "*/*" }, { -1, 0, "*/*" }, { 255, 0, "*/*" },
    };
}

TEST (ValueTexts, ParameterValuesByDisplayKind)
{
    for (const auto& c : valueCases)
        EXPECT_EQ (formatParameterValue (c.displayKind, c.value), juce::String (c.expected))
            << "kind " << c.displayKind << ", value " << c.value;
}

TEST (ValueTexts, EveryOscillatorFrequencyOfTheRange)
{
    // Quarter tones from C0; every value from 96 up shows C4.
    const char* expected[121]
    {
        "C0", "C0+", "C#0", "C#0+", "D0", "D0+", "D#0", "D#0+", "E0", "E0+", "F0", "F0+",   // 0
        "F#0", "F#0+", "G0", "G0+", "G#0", "G#0+", "A0", "A0+", "A#0", "A#0+", "B0", "B0+",   // 12
        "C1", "C1+", "C#1", "C#1+", "D1", "D1+", "D#1", "D#1+", "E1", "E1+", "F1", "F1+",   // 24
        "F#1", "F#1+", "G1", "G1+", "G#1", "G#1+", "A1", "A1+", "A#1", "A#1+", "B1", "B1+",   // 36
        "C2", "C2+", "C#2", "C#2+", "D2", "D2+", "D#2", "D#2+", "E2", "E2+", "F2", "F2+",   // 48
        "F#2", "F#2+", "G2", "G2+", "G#2", "G#2+", "A2", "A2+", "A#2", "A#2+", "B2", "B2+",   // 60
        "C3", "C3+", "C#3", "C#3+", "D3", "D3+", "D#3", "D#3+", "E3", "E3+", "F3", "F3+",   // 72
        "F#3", "F#3+", "G3", "G3+", "G#3", "G#3+", "A3", "A3+", "A#3", "A#3+", "B3", "B3+",   // 84
        "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4",   // 96
        "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4", "C4",   // 108
        "C4",   // 120
    };

    // Covers 0 to 120, so the clamp at 96 is checked over a run of values, not just at its ends.
    for (int v = 0; v <= 120; ++v)
        EXPECT_EQ (formatParameterValue (13, v), juce::String (expected[v])) << "value " << v;
}

TEST (ValueTexts, NoteNames)
{
    const std::pair<int, const char*> cases[]
    {
        { 0, "C0" }, { 1, "C#0" }, { 11, "B0" }, { 12, "C1" }, { 60, "C5" }, { 69, "A5" }, { 127, "G10" },
        { -1, "*/*" }, { 128, "*/*" }, { INT_MIN, "*/*" }, { INT_MAX, "*/*" },
    };

    // The octave is note / 12 and the name is note % 12: 127 gives octave 10, name 7, so G10. Only
    // notes 0 to 127 have a name.
    for (const auto& [note, expected] : cases)
        EXPECT_EQ (noteName (note), juce::String (expected)) << "note " << note;
}

TEST (ValueTexts, CategoryNames)
{
    const char* expected[]
    {
        "- Not Assigned -", "Keys", "Synth", "Pads", "Organs", "Strings", "Lead", "Sync", "Bass", "Bright Bass",
        "Sub Bass", "Vox", "Brass", "Harmonics", "Percussion", "Sound FX", "User 1", "User 2", "User 3", "User 4",
    };

    // Indexes 0 to 19 each map to one name; index 0 is the unassigned entry.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ (categoryName (i), juce::String (expected[i])) << "index " << i;

    for (auto i : { -1, 20, 21, 255, INT_MIN, INT_MAX })
        EXPECT_EQ (categoryName (i), "*/*") << "index " << i;
}

TEST (ValueTexts, ProgramLocations)
{
    struct Case { int group, program; const char* expected; };

    const Case cases[]
    {
        { 0, 0, "User: Gr 1 Bn 1 Prg 1" },
        { 0, 7, "User: Gr 1 Bn 1 Prg 8" },
        { 0, 8, "User: Gr 1 Bn 2 Prg 1" },
        { 4, 8, "User: Gr 5 Bn 2 Prg 1" },
        { 4, 39, "User: Gr 5 Bn 5 Prg 8" },
        { 5, 0, "Factory: Gr 1 Bn 1 Prg 1" },
        { 7, 21, "Factory: Gr 3 Bn 3 Prg 6" },
        { 9, 39, "Factory: Gr 5 Bn 5 Prg 8" },
        { -1, 0, "*/*" }, { 10, 0, "*/*" }, { 0, -1, "*/*" }, { 0, 40, "*/*" }, { INT_MIN, INT_MAX, "*/*" },
    };

    // Groups 0 to 4 are User and 5 to 9 are Factory, numbered from 1 within each. The bank is
    // program / 8 + 1 and the slot is program % 8 + 1, so 7, 21 gives Factory group 3, bank 3,
    // program 6.
    for (const auto& c : cases)
        EXPECT_EQ (programLocationText (c.group, c.program), juce::String (c.expected))
            << "group " << c.group << ", program " << c.program;
}
