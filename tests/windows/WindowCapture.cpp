/*
 * Copies what a window shows into a JUCE image. It forces a synchronous repaint, blits the client
 * area from the window's device context into a memory bitmap, reads that bitmap back as 32-bit
 * rows and builds an opaque RGB image from them.
 */
#include "WindowCapture.h"

#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

juce::Image redrawAndCaptureWindow (void* windowHandle)
{
    auto* window = static_cast<HWND> (windowHandle);

    // Under Wine a JUCE window paints only when the system sends WM_PAINT.
    RedrawWindow (window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);

    RECT area {};
    GetClientRect (window, &area);
    const int width = area.right - area.left, height = area.bottom - area.top;

    // A minimised or zero-sized window gives an empty image, and no GDI object is created.
    if (width <= 0 || height <= 0)
        return {};

    auto* windowDC = GetDC (window);
    auto* memoryDC = CreateCompatibleDC (windowDC);
    auto* bitmap = CreateCompatibleBitmap (windowDC, width, height);
    auto* previous = SelectObject (memoryDC, bitmap);
    BitBlt (memoryDC, 0, 0, width, height, windowDC, 0, 0, SRCCOPY);
    // The bitmap leaves the memory DC before GetDIBits reads it.
    SelectObject (memoryDC, previous);

    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof (info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;   // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    juce::Image image (juce::Image::RGB, width, height, true);
    {
        juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
        juce::HeapBlock<juce::uint32> rows ((size_t) width * (size_t) height);
        GetDIBits (memoryDC, bitmap, 0, (UINT) height, rows.get(), &info, DIB_RGB_COLORS);

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.setPixelColour (x, y, juce::Colour (rows[(size_t) (y * width + x)] | 0xff000000u));
    }

    // Freed in the reverse order of creation.
    DeleteObject (bitmap);
    DeleteDC (memoryDC);
    ReleaseDC (window, windowDC);
    return image;
}
