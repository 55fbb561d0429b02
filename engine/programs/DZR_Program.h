#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "engine/programs/ProgramRecord.h"

// One program with its name, normally one 128-byte record. While a file of
// program dumps is read, programData holds the raw dumps and dumpCount their number.
class DZR_Program : public juce::Component
{
public:
    DZR_Program();
    ~DZR_Program() override;

    void initBasicProgram();
    void setProgramBlock (const juce::MemoryBlock& block);
    void setProgramData (const ByteArray& bytes);
    juce::MemoryBlock getProgramBlock() const;

    // Cut and padded to 16 characters, kept as the name and written to bytes 65-80.
    void setName (const juce::String& text) override;
    // The 16 name bytes; a byte below 32 or a missing byte shows as "A".
    juce::String getName();

    // A record (128 bytes), an edit-buffer dump (157) or a program dump (159).
    bool loadFromData (const juce::MemoryBlock& block);

    juce::String name;
    ByteArray programData;
    int dumpCount = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DZR_Program)
};
