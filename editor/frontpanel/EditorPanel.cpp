/*
 * Builds the scroll bar hidden, the resize grip and a scale-1 surface; the surface, added last,
 * sits in front of the other two.
 */
#include "editor/frontpanel/EditorPanel.h"
#include "controls/displays/CorButton.h"
#include "controls/scroll/HorScrollClass.h"
#include "editor/frontpanel/EditSurface.h"

EditorPanel::EditorPanel (VoxletAudioProcessor* o)
    : owner (o),
      horizontalScroll (std::make_unique<HorScrollClass> (1764)),
      resizeGrip (std::make_unique<CorButton>()),
      surface (std::make_unique<EditSurface> (o, 1.0f))
{
    addChildComponent (*horizontalScroll);
    addAndMakeVisible (*resizeGrip);
    addAndMakeVisible (*surface);
}

EditorPanel::~EditorPanel() = default;

void EditorPanel::updateScrollRange()  {}
void EditorPanel::scrollToStep (int)   {}
