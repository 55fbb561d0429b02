/*
 * Gives each envelope graph its 202×76 design size; computeEnvelopeShape has an empty body.
 */
#include "editor/editbar/Envel.h"

Envel::Envel (StsResor& imageSet) : images (imageSet)
{
    setSize (202, 76);
}

void Envel::computeEnvelopeShape() {}
