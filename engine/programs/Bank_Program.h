#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "engine/programs/ProgramRecord.h"

// A named group of programs (normally 40, five banks of eight) and an edit buffer.
// Every write follows one storage rule: a byte at or past the end of an array is
// appended, a negative position is ignored. Reads past the end give 0 where a
// 128-byte result is promised. The group may be used from several threads: every
// operation holds the group's own lock for its short copy. The group's name is
// the component name.
class Bank_Program : public juce::Component
{
public:
    explicit Bank_Program (const juce::String& groupName);
    ~Bank_Program() override;

    enum InitMode { basicMode = 0, factoryMode = 1 };
    void initialise (int mode);
    void loadFactoryBank (int j);
    void loadFromSysExDumps (juce::MemoryBlock& buffer);

    ByteArray getProgram (int i) const;
    void setProgram (int i, const ByteArray& bytes);
    juce::MemoryBlock getProgramBlock (int i) const;
    void setProgramBlock (int i, const juce::MemoryBlock& block);
    juce::String getProgramName (int i) const;
    void setProgramName (int i, const juce::String& text);
    juce::MemoryBlock getProgramAsSysEx (int i) const;

    ByteArray getEditBuffer() const;
    juce::MemoryBlock getEditBufferBlock() const;
    void setEditBuffer (const ByteArray& bytes);
    juce::String getEditBufferName() const;
    void setProgramAndEditBuffer (int i, const juce::MemoryBlock& block);
    juce::MemoryBlock storeEditBuffer (int i);

    // Single edit-buffer bytes (the current program's parameters).
    int getEditBufferByte (int n) const;
    void setEditBufferByte (int n, int value);

    // The whole program array, for the group store and for tests.
    ByteArray getProgramData() const;
    void setProgramData (ByteArray bytes);
    int getNumPrograms() const;

private:
    ByteArray programData;
    ByteArray editBuffer;
    mutable juce::CriticalSection dataLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Bank_Program)
};
