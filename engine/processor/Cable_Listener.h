#pragma once

// A value changed on the instrument or in the editor and is to be reported to the host.
class Cable_Listener
{
public:
    virtual ~Cable_Listener() = default;
    virtual void deviceValueChanged (int parameterCode, int value) = 0;
};
