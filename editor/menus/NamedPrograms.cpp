/*
 * Captures a device's edit buffer and host program index, and decodes the program name from the
 * captured bytes.
 */
#include "editor/menus/NamedPrograms.h"
#include "engine/device/MidiCntrState.h"
#include "engine/programs/ProgramNameCoding.h"

NamedPrograms NamedPrograms::takeFrom (MidiCntrState& device)
{
    return { device.programGroup->getEditBuffer(), device.getHostProgramIndex() };
}

juce::String NamedPrograms::currentName() const
{
    // A buffer too short to hold the whole name field gives an empty name instead of a partial
    // read.
    if (current.size() < (size_t) (ProgramRecord::nameOffset + ProgramRecord::nameLength))
        return {};

    return ProgramNameCoding::decodeBytes (current.data() + ProgramRecord::nameOffset, ProgramRecord::nameLength);
}
