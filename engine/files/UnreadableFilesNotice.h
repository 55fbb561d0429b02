#pragma once

#include <juce_core/juce_core.h>

// What the user is told about stored files that are there but could not be
// read: this session uses defaults for them and leaves them as they are.
// Empty when no name is given.
juce::String unreadableFilesNotice (const juce::StringArray& fileNames);
