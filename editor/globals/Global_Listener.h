#pragma once

// Told by the global-settings panel what happened on it. The only code is
// closeBoxClicked (value 0); the listener closes the panel, never from inside
// this call.
class Global_Listener
{
public:
    enum Code
    {
        closeBoxClicked = 2222
    };

    virtual ~Global_Listener() = default;
    virtual void globalContainerEvent (int code, int value) = 0;
};
