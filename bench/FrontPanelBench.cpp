/*
 * Times three front-panel costs. The first renders the panel picture from three button pictures
 * and the surface's framed switch positions. The second repaints a 1764 x 330 edit surface whose
 * controls were refreshed beforehand. The third lays an EditorPanel out again after the stored
 * editor scale preference changes. The first two use an EditSurface at scale 1. The third
 * alternates the scale so no cached art can be reused between steps.
 */
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "controls/images/Pictures.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/frontpanel/art/PanelPicture.h"
#include "engine/files/PreferencesLayout.h"

// The front panel: rendering its art cache, repainting it from the cache, and
// laying the edit area out again after a zoom.
static void frontPanelArtAtScaleOne (benchmark::State& state)
{
    BenchSupport::Framework framework;
    const PanelArt::ButtonPictures pictures { Pictures::get (PictureId::parameterButtonA),
                                              Pictures::get (PictureId::parameterButtonB),
                                              Pictures::get (PictureId::parameterButtonC) };
    VoxletAudioProcessor processor;
    EditSurface surface (&processor, 1.0f);
    // Switch positions are read once, outside the loop, so each iteration measures only the render
    // call.
    const auto switches = surface.framedSwitchPositions();

    for (auto _ : state)
        benchmark::DoNotOptimize (PanelArt::renderPanelPicture (1.0f, pictures, switches));
}
BENCHMARK (frontPanelArtAtScaleOne)->Unit (benchmark::kMillisecond);

static void frontPanelRepaintFromCache (benchmark::State& state)
{
    BenchSupport::Framework framework;
    VoxletAudioProcessor processor;
    processor.deviceModel.sharedImages.loadIcons();
    EditSurface surface (&processor, 1.0f);
    surface.setSize (1764, 330);
    surface.refreshAllControls();
    juce::Image canvas (juce::Image::RGB, surface.getWidth(), surface.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (canvas);
        surface.paintEntireComponent (g, true);
    }
}
BENCHMARK (frontPanelRepaintFromCache)->Unit (benchmark::kMillisecond);

// Each step zooms between 100 % and 99 %, so the art is rendered anew every time.
static void frontPanelRelayoutAfterZoom (benchmark::State& state)
{
    BenchSupport::Framework framework;
    VoxletAudioProcessor processor;
    processor.deviceModel.sharedImages.loadIcons();
    EditorPanel panel (&processor);
    int step = 0;

    for (auto _ : state)
    {
        // The scale preference is stored in thousandths: 1000 is 100 % and 990 is 99 %.
        const auto scaleTimesThousand = step++ % 2 == 0 ? 1000 : 990;
        processor.deviceModel.setPreferenceInt (PreferencesLayout::editorScale, scaleTimesThousand);
        // The panel height follows the scale in integer arithmetic: 1000 * 330 / 1000 + 14 = 344,
        // and 990 * 330 / 1000 + 14 = 326 + 14 = 340.
        panel.setSize (1000, scaleTimesThousand * 330 / 1000 + 14);
        // The layout runs after both the preference and the size are set, so it sees the new scale
        // and the new bounds together.
        panel.layoutSurface();
    }
}
BENCHMARK (frontPanelRelayoutAfterZoom)->Unit (benchmark::kMillisecond);
