#pragma once

class Check_But;

// Told of every toggle of a Check_But at once, in order; the change message
// coalesces, this call does not.
class Check_ButListener
{
public:
    virtual ~Check_ButListener() = default;
    virtual void checkButToggled (Check_But* source, bool isChecked) = 0;
};
