#pragma once

#include <juce_graphics/juce_graphics.h>

// What a window and its child windows (a hosted plug-in's editor) show on the
// screen, after asking the system to redraw them at once.
juce::Image redrawAndCaptureWindow (void* windowHandle);
