/*
 * Turns a scroll value in unscaled units into the surface's pixel position, with the largest value
 * found by stepping rather than trusted to a float division.
 */
#include "editor/frontpanel/PanelScroll.h"
#include "controls/parameters/Scaled.h"

#include <algorithm>

int PanelScroll::surfaceWidth (float scale)
{
    return Scaled::px (scale, (float) canvasWidth);
}

bool PanelScroll::needsBar (int panelWidth, float scale)
{
    // Only a panel strictly wider than the scaled canvas hides the bar: at scale 1 a 1764-wide
    // panel still gets one.
    return ! ((float) panelWidth > (float) canvasWidth * scale);
}

int PanelScroll::maximumValue (int panelWidth, float scale)
{
    if (! needsBar (panelWidth, scale) || scale <= 0.0f)
        return 0;

    // Pixels the surface may move left; then the largest value that moves it no further.
    const auto travel = surfaceWidth (scale) - panelWidth;

    if (travel <= 0)
        return 0;

    auto value = std::min (canvasWidth, (int) ((float) travel / scale));

    while (value < canvasWidth && Scaled::px (scale, (float) (value + 1)) <= travel)
        ++value;

    while (value > 0 && Scaled::px (scale, (float) value) > travel)
        --value;

    return value;
}

int PanelScroll::surfaceX (int value, int panelWidth, float scale)
{
    if (! needsBar (panelWidth, scale))
        return 0;

    return -Scaled::px (scale, (float) std::clamp (value, 0, maximumValue (panelWidth, scale)));
}

int PanelScroll::surfaceHeight (int panelHeight, float scale)
{
    const auto h = Scaled::px (scale, (float) canvasHeight);
    // With a 300-pixel panel, a 330-pixel surface exceeds the 286 above the bar, so it gets 285.
    return h <= panelHeight - barHeight ? h : panelHeight - barHeight - 1;
}
