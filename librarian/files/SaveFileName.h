#pragma once

#include <juce_core/juce_core.h>

// How a save dialog's answer and a proposed name become a file name.
namespace SaveFileName
{
    // The text from the last "." of the path to its end when that "." lies in
    // the file name, else empty.
    juce::String extensionOf (const juce::String& path);

    // The save rule: an extension of fewer than 3 characters (dot included)
    // counts as none, and the kind's extension is appended.
    juce::String withSaveExtension (const juce::String& path, const juce::String& extension);

    // A name usable as a file name on every platform: reserved and control
    // characters become "_", trailing dots and spaces go, a device name of
    // Windows gets "_" after its stem, and nothing left gives "Untitled".
    juce::String legalFileName (const juce::String& name);

    // The name a save dialog proposes: legal, and ending in the extension even
    // when the name holds a dot of its own.
    juce::String proposedFileName (const juce::String& name, const juce::String& extension);
}
