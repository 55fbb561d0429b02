#pragma once

class WinMovCan;

// Told by the librarian window's caption strip; code 122 asks to hide the window.
class winToolListener
{
public:
    virtual ~winToolListener() = default;
    virtual void winToolCommand (WinMovCan* source, int code) = 0;
};
