#pragma once

#include "controls/parameters/StsCont.h"
#include "editor/frontpanel/EditSurface.h"

// The front panel's control for a parameter, or nullptr.
inline StsCont* controlOf (EditSurface& surface, int parameter)
{
    for (auto* c : surface.getControls())
        if (c->getParameterIndex() == parameter)
            return c;

    return nullptr;
}
