#include "controls/images/Pictures.h"
#include "controls/images/StsResor.h"
#include "PictureData.h"

#include <benchmark/benchmark.h>
#include <cstring>

// Decoding every embedded picture once, as the first editor window does
// (the image cache is bypassed so each iteration really decodes).
static void decodeAllPictures (benchmark::State& state)
{
    for (auto _ : state)
    {
        for (int i = 0; i < PictureData::namedResourceListSize; ++i)
        {
            int size = 0;
            const auto* data = PictureData::getNamedResource (PictureData::namedResourceList[i], size);
            auto image = juce::ImageFileFormat::loadFrom (data, (size_t) size);
            benchmark::DoNotOptimize (image.getPixelData());
        }
    }
}
BENCHMARK (decodeAllPictures)->Unit (benchmark::kMillisecond);

// One knob with its scale at scale 1, as a parameter control paints it.
static void paintKnobAtScaleOne (benchmark::State& state)
{
    StsResor images;
    images.loadIcons();
    juce::Image canvas (juce::Image::ARGB, 60, 70, true);
    juce::Graphics g (canvas);
    int frame = 0;

    for (auto _ : state)
    {
        images.drawKnob (g, 60, frame, 0, 1.0f);
        frame = (frame + 1) % 61;
    }
}
BENCHMARK (paintKnobAtScaleOne)->Unit (benchmark::kMicrosecond);
