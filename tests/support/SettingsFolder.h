#pragma once

#include <juce_core/juce_core.h>

// The settings folder under the test's temporary HOME.
namespace TestSettings
{
    juce::File folder();
    void clear();
    void writeFile (const juce::String& name, const juce::MemoryBlock& bytes);
    juce::MemoryBlock readFile (const juce::String& name);
}
