#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "controls/keyboard/KeyBrd.h"
#include "controls/parameters/StsCont.h"
#include "tests/support/InstrumentLink.h"

// A knob drag step: the mouse event, the NRPN queued for the instrument, the
// host told, and the knob painted again.
static void knobDragStep (benchmark::State& state)
{
    BenchSupport::Framework framework;
    InstrumentLink link (InstrumentLink::Owner::processor);
    auto* processor = link.getProcessor();
    processor->deviceModel.sharedImages.loadIcons();

    StsCont knob (processor);
    knob.bindToParameter (9);
    knob.setScale (1.0f);
    juce::Image canvas (juce::Image::ARGB, knob.getWidth(), knob.getHeight(), true);
    juce::Graphics g (canvas);

    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto event = [&] (int y)
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (source, { 20.0f, (float) y }, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, &knob, &knob, now, { 20.0f, 200.0f }, now, 1, true);
    };

    processor->deviceModel.programGroup->setEditBufferByte (9, 0);
    knob.mouseDown (event (200));
    int step = 0;

    for (auto _ : state)
    {
        knob.mouseDrag (event (200 - 3 * (step++ % 40)));     // two values per step
        knob.paintEntireComponent (g, true);
    }

    knob.mouseUp (event (200));
}
BENCHMARK (knobDragStep)->Unit (benchmark::kMicrosecond);

static void keyboardPaint (benchmark::State& state)
{
    BenchSupport::Framework framework;
    MidiCntrState device;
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
