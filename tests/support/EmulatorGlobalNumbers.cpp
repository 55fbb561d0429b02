#include "EmulatorGlobalNumbers.h"

namespace
{
    struct Setting { int number; int dumpByte; };

    // Written from the instrument's list of global settings.
    constexpr Setting settings[] =
    {
        { 1024, 1 },    // fine tune
        { 1025, 0 },    // coarse tune
        { 1026, 2 },    // MIDI channel
        { 1027, 3 },    // clock mode
        { 1028, 4 },    // clock port
        { 1029, 5 },    // parameter send
        { 1030, 6 },    // parameter receive
        { 1031, 7 },    // controllers on
        { 1032, 8 },    // SysEx port
        { 1033, 9 },    // MIDI out select
        { 1035, 10 },   // local control
        { 1037, 12 },   // pot mode
        { 1039, 11 },   // sequencer jack
        { 1040, 13 },   // sustain polarity
        { 1041, 14 },   // velocity curve
        { 1042, 15 },   // pressure curve
        { 1043, 16 },   // mono / stereo
        { 1044, 17 },   // alternative tuning
    };
}

int EmulatorGlobalNumbers::dumpByteOf (int number)
{
    for (const auto& s : settings)
        if (s.number == number)
            return s.dumpByte;

    return -1;
}
