#pragma once

class WinMovCan;

// Told by the librarian window's close strip what it asks of the window's owner.
class winToolListener
{
public:
    enum Code { hideWindow = 122 };

    virtual ~winToolListener() = default;

    virtual void winToolCommand (WinMovCan* source, int code) = 0;
};
