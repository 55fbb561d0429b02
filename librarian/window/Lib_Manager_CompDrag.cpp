/*
 * Drags the librarian window by the content's top strip or the key strip: a press stores its point
 * and arms the drag, and each drag shifts the window by the mouse's distance from that point.
 */
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"

// The top strip of the content, and the key strip, move the window.

void Lib_Manager_Comp::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (e.y <= 21 ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
}

void Lib_Manager_Comp::mouseDown (const juce::MouseEvent& e)
{
    pressPoint = e.getPosition();
    dragArmed = e.y < 20;
}

void Lib_Manager_Comp::mouseDrag (const juce::MouseEvent& e)
{
    if (dragArmed)
        dragTo (e.getPosition());
}

void Lib_Manager_Comp::keyPlayMouseDown (int x, int y)
{
    pressPoint = { x, y };
    dragArmed = true;
}

void Lib_Manager_Comp::keyPlayMouseDrag (int x, int y)
{
    if (dragArmed)
        dragTo ({ x, y });
}

void Lib_Manager_Comp::dragTo (juce::Point<int> current)
{
    currentPoint = current;

    if (libraryWindow == nullptr)
        return;

    // The points are content coordinates, which move with the window, so each step adds only the
    // motion since the last one.
    libraryWindow->setTopLeftPosition (libraryWindow->getPosition() + (currentPoint - pressPoint));
}
