#pragma once

#include <juce_core/juce_core.h>
#include "engine/programs/ProgramRecord.h"

class MidiCntrState;

// The programs a toolbar menu names, taken when it opens: the current program
// (the edit buffer's bytes) and the host's current program slot. The menu's
// items act on these, whatever is current when one is chosen.
struct NamedPrograms
{
    ByteArray current;
    int hostProgram = 0;

    static NamedPrograms takeFrom (MidiCntrState& device);

    // The current program's 16 name characters, trailing blanks kept.
    juce::String currentName() const;
};
