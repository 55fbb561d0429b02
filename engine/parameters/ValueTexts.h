#pragma once

#include <juce_core/juce_core.h>

// The texts that show program values, notes, categories and program places.
// A number that has no text gives "*/*".

// A program parameter's byte as text, by its DisplayKind.
juce::String formatParameterValue (int displayKind, int value);

// "C0" for note 0 up to "G10" for note 127.
juce::String noteName (int note);

// One of the 20 program categories.
juce::String categoryName (int index);

// "User: Gr 1 Bn 1 Prg 1" for group 0-9 and program 0-39.
juce::String programLocationText (int group, int program);
