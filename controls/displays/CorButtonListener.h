#pragma once

class CorButton;

// Told of every step of a zoom-grip drag at once, in order: 320 press, 321 a
// drag that changes the new height, 322 release; with the new size.
class CorButtonListener
{
public:
    virtual ~CorButtonListener() = default;
    virtual void corButtonDragged (CorButton* source, int dragState, int newWidth, int newHeight) = 0;
};
