#pragma once

#include <optional>

// Collects NRPN from control changes 99 and 98 (number MSB and LSB), 6 (value
// MSB) and 38 (value LSB). CC 38 completes a parameter change with the number
// and value MSB received last, so CC 38 alone, or CC 6 and 38, change the same
// parameter again.
class EmulatorNrpnReceiver
{
public:
    struct Change
    {
        int number = 0;
        int value = 0;
    };

    // The completed change, if this controller completes one.
    std::optional<Change> controlChange (int controller, int value);

private:
    int numberMsb = -1;
    int numberLsb = -1;
    int valueMsb = 0;
};
