#pragma once

class LibBut;

// Told when a librarian button is pressed, or the pointer enters or leaves it.
class LibButListener
{
public:
    virtual ~LibButListener() = default;
    virtual void libButClicked (LibBut* button, int id) = 0;
    virtual void libButMouseEnter (LibBut*, int) {}
    virtual void libButMouseExit (LibBut*, int) {}
};
