#pragma once

// Told what happened in the preset-bank list.
class PlugFileListener
{
public:
    virtual ~PlugFileListener() = default;

    enum Event
    {
        rowSelected = 65,
        rightClickBeyondColumns = 88,
        rightClickOnColumns = 90
    };

    // A row was selected (65), or right-clicked (88 or 90, after 65); value 0.
    virtual void plugFileEvent (int code, int value) = 0;
    // The list was double-clicked; always (0, 0).
    virtual void plugFileDoubleClicked (int, int) = 0;
};
