#pragma once

// Editor geometry as the preferences hold it, read back within the limits a
// layout can have saved: a damaged or hand-edited file never reaches the layout
// with a size it cannot take.
namespace SavedGeometry
{
    // The on-screen keyboard's height at scale 1; no layout saves a taller one.
    constexpr int keyboardFullHeight = 172;

    // The keyboard's height as last laid out (bytes 56-59).
    int keyboardHeight (int stored);

    // The keyboard's scale, stored x 1000 (bytes 60-63); a scale no layout can
    // have saved (the fresh preferences hold 0.001) reads as 1.
    float keyboardScale (int stored);
}
