/*
 * Keeps the last number and value MSBs between calls; only CC 38, after both number bytes, yields
 * a change.
 */
#include "EmulatorNrpnReceiver.h"

std::optional<EmulatorNrpnReceiver::Change> EmulatorNrpnReceiver::controlChange (int controller, int value)
{
    switch (controller)
    {
        case 99:  numberMsb = value; return {};
        case 98:  numberLsb = value; return {};
        case 6:   valueMsb = value;  return {};
        case 38:  break;
        default:  return {};
    }

    if (numberMsb < 0 || numberLsb < 0)
        return {};

    // E.g. CC 99 8 and 98 2 give number 1026.
    return Change { numberMsb * 128 + numberLsb, valueMsb * 128 + value };
}
