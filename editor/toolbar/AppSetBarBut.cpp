/*
 * Draws the three-bar menu icon and broadcasts a change message on every mouse release.
 */
#include "editor/toolbar/AppSetBarBut.h"

AppSetBarBut::AppSetBarBut()
{
    setSize (36, 36);
}

void AppSetBarBut::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff999999));

    for (int y : { 4, 10, 16 })
        g.fillRect (4, y, 20, 3);
}

void AppSetBarBut::mouseUp (const juce::MouseEvent&)
{
    sendChangeMessage();
}
