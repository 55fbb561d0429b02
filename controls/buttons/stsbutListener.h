#pragma once

class StsBut;

// Told when a press on an StsBut is released inside it. Several buttons may
// share an id; compare `button` to tell them apart.
class stsbutListener
{
public:
    virtual ~stsbutListener() = default;
    virtual void stsButClicked (StsBut* button, int id) = 0;
};
