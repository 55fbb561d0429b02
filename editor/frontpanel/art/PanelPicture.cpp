/*
 * Renders the whole front-panel art at scale s into one transparent ARGB image, sized from the
 * surface width and the canvas height and at least one pixel each way. The three painters run in
 * order, captions first, so each draws over the ones before it.
 */
#include "editor/frontpanel/art/PanelPicture.h"
#include "editor/frontpanel/art/PanelCaptions.h"
#include "editor/frontpanel/art/PanelLines.h"
#include "editor/frontpanel/PanelScroll.h"
#include "controls/parameters/Scaled.h"

juce::Image PanelArt::renderPanelPicture (float s, const ButtonPictures& pictures,
                                          const std::vector<juce::Point<int>>& switchPositions)
{
    juce::Image picture (juce::Image::ARGB, std::max (1, PanelScroll::surfaceWidth (s)),
                         std::max (1, Scaled::px (s, (float) PanelScroll::canvasHeight)), true);
    juce::Graphics g (picture);
    paintPanelCaptions (g, s);
    paintPanelLines (g, s);
    paintProgrammerButtons (g, s, pictures, switchPositions, programmerButtonsDrop (s));
    return picture;
}
