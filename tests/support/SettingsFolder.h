#pragma once

#include <juce_core/juce_core.h>
#include <string>
#include <vector>

// The settings folder under the test's temporary HOME.
namespace TestSettings
{
    juce::File folder();
    void clear();
    void writeFile (const juce::String& name, const juce::MemoryBlock& bytes);
    juce::MemoryBlock readFile (const juce::String& name);

    inline const juce::String preferencesName = "p5plugst.dat";
    inline const juce::String groupStoreName = "Ph5_data.dat";

    // A list of texts, for comparing with a table in a test.
    std::vector<std::string> texts (const juce::StringArray& items);
}
