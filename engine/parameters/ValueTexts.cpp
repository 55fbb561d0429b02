#include "engine/parameters/ValueTexts.h"
#include "engine/parameters/DisplayKind.h"

#include <iterator>

namespace
{
    const char* const noText = "*/*";

    constexpr const char* noteNames[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    constexpr const char* categoryNames[]
    {
        "- Not Assigned -", "Keys", "Synth", "Pads", "Organs",
        "Strings", "Lead", "Sync", "Bass", "Bright Bass",
        "Sub Bass", "Vox", "Brass", "Harmonics", "Percussion",
        "Sound FX", "User 1", "User 2", "User 3", "User 4"
    };

    constexpr int stepsPerOctave = 24;
    constexpr int highestFrequencyValue = 96;

    // Quarter-tone steps: two per note, the odd one a quarter tone above it.
    juce::String oscillatorFrequencyText (int value)
    {
        // Values above 96 are clamped, so 120 shows the same as 96, which is "C4".
        const auto v = juce::jmin (value, highestFrequencyValue);
        // Example: 29 gives octave 1 and step 5; note index 5 / 2 = 2 is "D", and the odd step
        // adds "+", giving "D1+".
        const auto octave = v / stepsPerOctave;
        const auto step = v - stepsPerOctave * octave;

        // Integer division truncates toward zero, so a value such as -5 gives octave 0 and step -5
        // and falls to the placeholder.
        if (step < 0)
            return noText;

        return juce::String (noteNames[step / 2]) + juce::String (octave) + (step % 2 == 1 ? "+" : "");
    }

    juce::String voiceCountText (int value)
    {
        if (value == 0)
            return "1 Voice";

        if (value == 6)
            return "Chord";

        if (value > 6)
            return noText;

        // Values 1 to 5 count one more voice than the value, from "2 Voices" up to "6 Voices".
        return juce::String (value + 1) + " Voices";
    }

    juce::String centredText (int value)
    {
        // 60 is the centre: 60 shows "0" and 55 shows "-5". The int64 cast keeps the subtraction
        // from overflowing int.
        return juce::String ((juce::int64) value - 60);
    }

    juce::String threeWayText (int value)
    {
        switch (value)
        {
            case 0:  return "OFF";
            case 1:  return "HALF";
            case 2:  return "FULL";
            // Values above 2 show as centred numbers, for example 64 as "4".
            default: return centredText (value);
        }
    }
}

juce::String formatParameterValue (int displayKind, int value)
{
    switch (displayKind)
    {
        case DisplayKind::number:              return juce::String (value);
        case DisplayKind::offOn:               return value == 0 ? "OFF" : "ON";
        case DisplayKind::oscillatorFrequency: return oscillatorFrequencyText (value);
        case DisplayKind::voiceCount:          return voiceCountText (value);
        case DisplayKind::fineTune:            return centredText (value);
        case DisplayKind::threeWay:            return threeWayText (value);
        default:                               return noText;
    }
}

juce::String noteName (int note)
{
    if (note < 0 || note > 127)
        return noText;

    // Octaves count from 0: note 60 is "C5", and 127 is note 7 of octave 10, "G10".
    return juce::String (noteNames[note % 12]) + juce::String (note / 12);
}

juce::String categoryName (int index)
{
    if (index < 0 || index >= (int) std::size (categoryNames))
        return noText;

    return categoryNames[index];
}

juce::String programLocationText (int group, int program)
{
    if (group < 0 || group > 9 || program < 0 || program > 39)
        return noText;

    // Groups 0 to 4 are user groups 1 to 5, and groups 5 to 9 are factory groups 1 to 5.
    const auto groupText = group < 5 ? "User: Gr " + juce::String (group + 1)
                                     : "Factory: Gr " + juce::String (group - 4);

    // Programs form banks of 8, so program 13 is "Bn 2 Prg 6".
    return groupText + " Bn " + juce::String (program / 8 + 1) + " Prg " + juce::String (program % 8 + 1);
}
