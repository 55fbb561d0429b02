#pragma once

#include <juce_core/juce_core.h>

// True only for a plain file (or a link to one): never a folder, a named pipe
// or a device, whose reads may block for ever or never end.
bool isRegularFile (const juce::File& file);
