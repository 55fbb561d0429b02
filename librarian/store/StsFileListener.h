#pragma once

// What the library list reports to its page.
class StsFileListener
{
public:
    enum Code
    {
        recordSelected = 201,   // value: the selected record
        countsRefreshed = 202   // value: 100
    };

    virtual ~StsFileListener() = default;

    virtual void stsFileEvent (int code, int value) = 0;
    // The list was double-clicked; always (0, 0).
    virtual void stsFileDoubleClicked (int, int) = 0;
};
