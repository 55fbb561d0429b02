/*
 * Detects repeated pictures by keying each one on its size and a hash of its pixel bytes.
 */
#include "tools/snapshot/SamePictures.h"
#include <string_view>

juce::String SamePictures::add (const juce::String& sceneName, const juce::Image& picture)
{
    // emplace keeps an existing entry, so the first scene with a fingerprint keeps it and every
    // later match is reported against that first scene.
    const auto [entry, isNew] = scenesByFingerprint.emplace (fingerprint (picture), sceneName);
    return isNew ? juce::String() : entry->second;
}

// The size, and a hash of every pixel as ARGB.
SamePictures::Fingerprint SamePictures::fingerprint (const juce::Image& picture)
{
    std::string pixels;
    pixels.reserve ((size_t) (picture.getWidth() * picture.getHeight()) * 4);

    for (int y = 0; y < picture.getHeight(); ++y)
    {
        for (int x = 0; x < picture.getWidth(); ++x)
        {
            const auto argb = picture.getPixelAt (x, y).getARGB();

            // Bytes go most significant first: 0xff102030 adds ff, 10, 20, 30.
            for (int shift : { 24, 16, 8, 0 })
                pixels.push_back ((char) ((argb >> shift) & 0xff));
        }
    }

    return { picture.getWidth(), picture.getHeight(), std::hash<std::string_view>() (pixels) };
}
