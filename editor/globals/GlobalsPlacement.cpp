/*
 * Places a form in two candidate spots, below the frame and beside it to the left of the buttons,
 * and keeps whichever gets the larger scale. choose tries the full form first. It falls back to
 * the narrow form when the full form's on-screen scale would fall below the legible scale.
 */
#include "editor/globals/GlobalsPlacement.h"
#include "editor/globals/Global_Container.h"
#include "editor/main/PanelFit.h"

namespace
{
    float boundedScale (float ratio)
    {
        // The scale is capped at 1, so the panel never grows past its form's size, and floored at
        // 0.01, so its bounds never collapse to nothing.
        return juce::jlimit (0.01f, 1.0f, ratio);
    }

    GlobalsPlacement::Place placeForm (const GlobalsPlacement::Room& room, GlobalPanelForms::Form form)
    {
        const auto size = GlobalPanelForms::sizeOf (form).toFloat();
        const auto& frame = room.frame;
        const int height = room.dialog.y;
        // For example, with a frame bottom of 300, a dialog 690 high and a form 400 high, the
        // wanted top of 290 is raised to 300, so the panel never covers the frame.
        const int top = juce::jlimit (frame.getBottom(), frame.getBottom() + GlobalsPlacement::gap, height - (int) size.y);
        const auto belowScale = boundedScale (juce::jmin ((float) (height - top) / size.y, (float) frame.getWidth() / size.x));

        const int besideWidth = room.buttonsLeft - GlobalsPlacement::gap - frame.getX();
        const auto besideScale = boundedScale (juce::jmin ((float) besideWidth / size.x, (float) (height - frame.getY()) / size.y));

        // On a tie the panel goes below the frame.
        const bool below = belowScale >= besideScale;
        const auto scale = below ? belowScale : besideScale;
        const juce::Rectangle<int> bounds (frame.getX(), below ? top : frame.getY(),
                                           juce::roundToInt (size.x * scale), juce::roundToInt (size.y * scale));
        return { bounds, scale, form };
    }
}

namespace GlobalsPlacement
{
Place choose (const Room& room)
{
    const auto full = placeForm (room, GlobalPanelForms::Form::full);
    const auto legible = PanelFit::legibleScale (Global_Container::captionHeight);

    // A hair's tolerance: the scale read back from a transform may be a bit short.
    if (full.scale * room.dialogScale >= legible - 1.0e-4f)
        return full;

    return placeForm (room, GlobalPanelForms::Form::narrow);
}
}
