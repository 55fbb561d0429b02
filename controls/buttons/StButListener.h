#pragma once

// Told of an StBut's press (event 1215) and of a press released inside it (1216).
class StButListener
{
public:
    virtual ~StButListener() = default;

    enum Event
    {
        pressedEvent = 1215,
        releasedEvent = 1216
    };

    virtual void stButEvent (int event, int id) = 0;
};
