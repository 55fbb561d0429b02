/*
 * Registers snapshot scenes for the display controls: the seven-segment readout, the rate slider,
 * the progress bar, CorButton and the rename box. Only the seven-segment makers use the context.
 * They write a current group and program into the processor's device model and then build SevenSeg
 * from that processor. The other makers build standalone controls and wrap them with show or a
 * Backdrop. A static Registrar array registers all fifteen scenes at static initialisation.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "tools/snapshot/scenes/SceneBackdrop.h"
#include "controls/dialogs/RenameCnt.h"
#include "controls/displays/CorButton.h"
#include "controls/displays/ProgBar.h"
#include "controls/displays/RateSlider.h"
#include "controls/displays/SevenSeg.h"
#include "engine/processor/VoxletAudioProcessor.h"

// Named, not anonymous: the scene files compile together.
namespace DisplayScenes
{
    using namespace SceneBackdrop;

    // Group and program are written before SevenSeg is constructed, so the display is built
    // against group 7, program 21. Only the scale differs between the three scenes.
    std::unique_ptr<juce::Component> sevenSeg (Snapshot::Context& context, float scale)
    {
        auto& processor = context.processor();
        processor.deviceModel.currentGroup = 7;
        processor.deviceModel.currentProgram = 21;   // shows 3 3 6

        auto display = std::make_unique<SevenSeg> (&processor);
        display->setScale (scale);
        display->setTopLeftPosition (8, 8);
        return show (std::move (display));
    }

    // A negative pressX, such as the -1 passed by the plain scenes, skips the press. The lit
    // scenes press at x 5 and x 190, both at y 9, with the value held at 250.
    std::unique_ptr<juce::Component> rateSlider (int value, int pressX)
    {
        auto slider = std::make_unique<RateSlider>();
        slider->setValue (value);

        if (pressX >= 0)
        {
            press (*slider, pressX, 9);
            slider->setValue (value);   // the press alone changes nothing
        }

        return show (std::move (slider), juce::Colour (0xFF282828));
    }

    // The caption's group number is value / 8 + 1. For example, 0 gives group 1, 20 gives group 3
    // and 40 gives group 6.
    std::unique_ptr<juce::Component> progBar (int value)
    {
        auto bar = std::make_unique<ProgBar> (600, 200);
        bar->setProgress (value, "Receiving group " + juce::String (value / 8 + 1));
        // This bar goes into a Backdrop with 0 as its last argument, not through show.
        auto backdrop = std::make_unique<Backdrop> (std::move (bar), juce::Colour (0xFF6A6F78), 0);
        return backdrop;
    }

    // The height is fixed at 14. The small scene passes a width of 14 as well, and the other two
    // compare zoom 100 with zoom 250 at width 50.
    std::unique_ptr<juce::Component> corButton (int width, int zoom)
    {
        auto grip = std::make_unique<CorButton>();
        grip->setSize (width, 14);
        grip->setZoomPercent (zoom);
        return show (std::move (grip), juce::Colour (0xFF505050));
    }

    std::unique_ptr<juce::Component> renameBox()
    {
        // The position and name are passed straight to the RenameCnt constructor, with no backdrop
        // colour.
        return show (std::make_unique<RenameCnt> (8, 8, "Warm Analog Pad"));
    }

    const Snapshot::Registrar scenes[] = {
        { "sevenseg_scale_1", [] (Snapshot::Context& c) { return sevenSeg (c, 1.0f); } },
        { "sevenseg_scale_0.5", [] (Snapshot::Context& c) { return sevenSeg (c, 0.5f); } },
        { "sevenseg_scale_0.38", [] (Snapshot::Context& c) { return sevenSeg (c, 0.38f); } },   // the smallest edit scale
        { "rateslider_0", [] (Snapshot::Context&) { return rateSlider (0, -1); } },
        { "rateslider_500", [] (Snapshot::Context&) { return rateSlider (500, -1); } },
        { "rateslider_1000", [] (Snapshot::Context&) { return rateSlider (1000, -1); } },
        { "rateslider_minus_lit", [] (Snapshot::Context&) { return rateSlider (250, 5); } },
        { "rateslider_plus_lit", [] (Snapshot::Context&) { return rateSlider (250, 190); } },
        { "progbar_0", [] (Snapshot::Context&) { return progBar (0); } },
        { "progbar_20", [] (Snapshot::Context&) { return progBar (20); } },
        { "progbar_40", [] (Snapshot::Context&) { return progBar (40); } },
        { "corbutton_100", [] (Snapshot::Context&) { return corButton (50, 100); } },
        { "corbutton_250", [] (Snapshot::Context&) { return corButton (50, 250); } },
        { "corbutton_small", [] (Snapshot::Context&) { return corButton (14, 100); } },
        { "renamecnt", [] (Snapshot::Context&) { return renameBox(); } },
    };
}
