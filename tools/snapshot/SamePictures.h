#pragma once

#include <juce_graphics/juce_graphics.h>
#include <map>

// Finds scenes that render the same picture: a scene that shows a state of its
// own but renders another scene's picture shows a state that did not take (a
// value set where the control never reads it, a panel left unfilled).
class SamePictures
{
public:
    // The name of an earlier scene whose picture has the same size and pixels,
    // or an empty string; the picture is remembered under this scene's name.
    juce::String add (const juce::String& sceneName, const juce::Image& picture);

private:
    using Fingerprint = std::tuple<int, int, size_t>;

    static Fingerprint fingerprint (const juce::Image& picture);

    std::map<Fingerprint, juce::String> scenesByFingerprint;
};
