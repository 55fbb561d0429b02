#pragma once

class SwitchLED;

// Told of every toggle of a SwitchLED at once, in order; the change message
// coalesces, this call does not.
class SwitchLEDListener
{
public:
    virtual ~SwitchLEDListener() = default;
    virtual void switchLedToggled (SwitchLED* source, bool isOn) = 0;
};
