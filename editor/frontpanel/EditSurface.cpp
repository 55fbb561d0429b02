/*
 * Creates the program-number display from the processor, shows it as a child and sizes the surface
 * to 400 x 400; renderAtScale only records the new scale.
 */
#include "editor/frontpanel/EditSurface.h"
#include "controls/displays/SevenSeg.h"

EditSurface::EditSurface (VoxletAudioProcessor* o, float s)
    : owner (o), scale (s), locationDisplay (std::make_unique<SevenSeg> (o))
{
    addAndMakeVisible (*locationDisplay);
    setSize (400, 400);
}

EditSurface::~EditSurface() = default;

void EditSurface::renderAtScale (float s)             { scale = s; }
void EditSurface::updateParameterControl (int, int)   {}
void EditSurface::refreshAllControls()                {}
void EditSurface::applyEnvelopeEdit (Envel*)          {}
void EditSurface::updateEnvelopeGraph (int, int)      {}
