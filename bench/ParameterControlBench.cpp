/*
 * Times a parameter knob being dragged and repainted, and a full repaint of the keyboard, both at
 * scale 1. The knob runs on a processor owned through InstrumentLink and is bound to parameter 9.
 * It starts from edit-buffer value 0 and is held in one drag, from a mouseDown before the loop to
 * a mouseUp after it. Pictures that remain invalid after loading are replaced with grey images of
 * fixed sizes.
 */
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "controls/keyboard/KeyBrd.h"
#include "controls/parameters/StsCont.h"
#include "tests/support/InstrumentLink.h"

// Stand-ins of the pictures' sizes while the embedded ones are missing, so the
// figures include drawing them.
static void fillMissingPictures (StsResor& images)
{
    // Only invalid images are replaced, so any picture that did load keeps its real content.
    const auto make = [] (juce::Image& image, int w, int h, bool alpha)
    {
        if (! image.isValid())
        {
            image = juce::Image (alpha ? juce::Image::ARGB : juce::Image::RGB, w, h, true);
            juce::Graphics (image).fillAll (juce::Colours::grey);
        }
    };

    make (images.knobStrip, 3655, 55, true);
    make (images.knobIcons[0], 80, 80, true);
    make (images.whiteKey, 25, 152, false);
    make (images.whiteKeyDown, 25, 152, false);
    make (images.blackKey, 16, 100, true);
    make (images.blackKeyDown, 16, 100, true);
}

// A knob drag step: the mouse event, the NRPN queued for the instrument, the
// host told, and the knob painted again.
static void knobDragStep (benchmark::State& state)
{
    BenchSupport::Framework framework;
    InstrumentLink link (InstrumentLink::Owner::processor);
    auto* processor = link.getProcessor();
    processor->deviceModel.sharedImages.loadIcons();
    fillMissingPictures (processor->deviceModel.sharedImages);

    StsCont knob (processor);
    knob.bindToParameter (9);
    knob.setScale (1.0f);
    juce::Image canvas (juce::Image::ARGB, knob.getWidth(), knob.getHeight(), true);
    juce::Graphics g (canvas);

    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto event = [&] (int y)
    {
        const auto now = juce::Time::getCurrentTime();
        // Every event has its mouse-down position at (20, 200), matching the mouseDown below, so
        // each drag is measured from the same start.
        return juce::MouseEvent (source, { 20.0f, (float) y }, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, &knob, &knob, now, { 20.0f, 200.0f }, now, 1, true);
    };

    // The value is set to 0 before the drag, so each run starts the sweep from the same value.
    processor->deviceModel.programGroup->setEditBufferByte (9, 0);
    knob.mouseDown (event (200));
    int step = 0;

    for (auto _ : state)
    {
        // y goes 200, 197, ..., 83 over 40 steps and then jumps back to 200, so the drag sweeps
        // upward and snaps back each cycle.
        knob.mouseDrag (event (200 - 3 * (step++ % 40)));     // two values per step
        knob.paintEntireComponent (g, true);
    }

    // The drag is released after timing, so it does not stay open when the knob is destroyed.
    knob.mouseUp (event (200));
}
BENCHMARK (knobDragStep)->Unit (benchmark::kMicrosecond);

static void keyboardPaint (benchmark::State& state)
{
    BenchSupport::Framework framework;
    MidiCntrState device;
    fillMissingPictures (device.sharedImages);
    KeyBrd keyboard (&device);
    keyboard.setScale (1.0f, 0, 1000, 172);
    juce::Image canvas (juce::Image::ARGB, keyboard.getWidth(), keyboard.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (canvas);
        keyboard.paintEntireComponent (g, true);
    }
}
BENCHMARK (keyboardPaint)->Unit (benchmark::kMicrosecond);
