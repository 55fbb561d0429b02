#pragma once

class StsGrid;

// Told of every grid event; reads the code, program and group from the grid.
class GridListener
{
public:
    virtual ~GridListener() = default;
    virtual void gridEvent (StsGrid* grid) = 0;
};
