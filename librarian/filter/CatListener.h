#pragma once

// Told which caption of the category panel was released over itself: a
// category value 0-19, or CatContainer::allIndex for every record.
class CatListener
{
public:
    virtual ~CatListener() = default;

    virtual void categorySelected (int index) = 0;
};
