#pragma once

// The program grid's thumb: one mapping between the scroll position (rows,
// 0..maxPosition) and the thumb's top (pixels, 0..travel), used both to draw
// the thumb and to turn a drag into a position. No range or no travel keeps
// the thumb at the top.
namespace GridThumb
{
    int topForPosition (int position, int maxPosition, int travel);
    int positionForTop (int top, int maxPosition, int travel);
}
