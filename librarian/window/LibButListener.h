#pragma once

class LibBut;

// Told by a librarian button about presses and the pointer passing over it.
class LibButListener
{
public:
    virtual ~LibButListener() = default;

    // On the press, not on the release.
    virtual void libButClicked (LibBut* button, int id) = 0;
    virtual void libButMouseEnter (LibBut* button, int id) = 0;
    virtual void libButMouseExit (LibBut* button, int id) = 0;
};
