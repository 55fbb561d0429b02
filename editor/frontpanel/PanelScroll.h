#pragma once

// The arithmetic of the edit area's horizontal scrolling. The scroll value is
// in unscaled panel units (one unit per step); at scale s the surface sits at
// x = -trunc(s x value).
namespace PanelScroll
{
    constexpr int canvasWidth = 1764;
    constexpr int canvasHeight = 330;
    constexpr int barHeight = 14;
    constexpr int gripWidth = 50;
    constexpr int barRightGap = 52;

    // The surface's width in pixels at scale s: trunc(1764 s).
    int surfaceWidth (float scale);

    // The bar shows unless the panel is wider than the canvas at scale s.
    bool needsBar (int panelWidth, float scale);

    // The largest value whose surface still reaches the panel's right edge, so
    // the panel never scrolls into blank space; 0 while no bar is needed.
    int maximumValue (int panelWidth, float scale);

    // The surface's x for a scroll value; 0 while no bar is needed.
    int surfaceX (int value, int panelWidth, float scale);

    // The surface's height in a panel of the given height: trunc(330 s) when
    // that leaves room for the bar below, else the panel's height less 15.
    int surfaceHeight (int panelHeight, float scale);
}
