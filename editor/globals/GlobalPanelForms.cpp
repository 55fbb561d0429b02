#include "editor/globals/GlobalPanelForms.h"
#include "editor/globals/GlobalSettingTable.h"

namespace
{
    constexpr int narrowShift = -20;
    constexpr int altTunings = 17, potMode = 12;
    constexpr int rowPitch = 34;

    // ALT TUNINGS takes the row below POT MODE, its caption and box in line with POT MODE's.
    juce::Point<int> belowPotMode (juce::Point<int> potModePlace)
    {
        return potModePlace + juce::Point<int> (narrowShift, rowPitch);
    }
}

namespace GlobalPanelForms
{
// Nearer the full form's width than the narrow form's: a panel laid out in an
// area divided by its scale may come out a pixel short.
Form formFor (int panelWidth)
{
    return panelWidth * 2 >= fullSize.x + narrowSize.x ? Form::full : Form::narrow;
}

juce::Point<int> sizeOf (Form form)
{
    return form == Form::full ? fullSize : narrowSize;
}

juce::Rectangle<int> controlBounds (Form form, int item)
{
    const juce::Rectangle<int> bounds (globalItemX (item), globalItemY (item), globalItemWidth (item), globalItemHeight (item));

    if (form == Form::full)
        return bounds;

    if (item == altTunings)
        return bounds.withPosition (belowPotMode ({ globalItemX (potMode), globalItemY (potMode) }));

    return bounds.translated (narrowShift, 0);
}

juce::Point<int> captionPosition (Form form, int item)
{
    const juce::Point<int> position (globalItemLabelX (item), globalItemLabelY (item));

    if (form == Form::full)
        return position;

    if (item == altTunings)
        return belowPotMode ({ globalItemLabelX (potMode), globalItemLabelY (potMode) });

    return position.translated (narrowShift, 0);
}
}
