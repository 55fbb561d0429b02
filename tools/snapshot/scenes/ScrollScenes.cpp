/*
 * Registers pictures of the horizontal and vertical scroll bars at their start, middle and end.
 * BarBackdrop builds a bar from forwarded constructor arguments, makes it fill the backdrop and
 * paints the dark panel colour behind it.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "controls/scroll/HorScrollClass.h"
#include "controls/scroll/VerScrollClass.h"

// The scroll bars at both ends and in the middle, over the edit panel's backdrop.
// Named, not anonymous: the scene files compile together.
namespace ScrollScenes
{
template <typename Bar>
class BarBackdrop : public juce::Component
{
public:
    // Arguments are forwarded to the bar's constructor, so each bar type keeps its own
    // constructor: the horizontal bar gets 1764 and the vertical bar gets none.
    template <typename... Args>
    BarBackdrop (int width, int height, Args... args) : bar (args...)
    {
        bar.setBounds (0, 0, width, height);
        addAndMakeVisible (bar);
        setSize (width, height);
    }

    void paint (juce::Graphics& g) override   { g.fillAll (juce::Colour (0xFF141414)); }

    Bar bar;
};

std::unique_ptr<juce::Component> horizontal (int value)
{
    auto backdrop = std::make_unique<BarBackdrop<HorScrollClass>> (400, 14, 1764);
    backdrop->bar.setValue (value);
    return backdrop;
}

std::unique_ptr<juce::Component> vertical (int value)
{
    auto backdrop = std::make_unique<BarBackdrop<VerScrollClass>> (14, 200);
    backdrop->bar.setValue (value);
    return backdrop;
}

const Snapshot::Registrar horStart ("scroll_horizontal_start",   [] (Snapshot::Context&) { return horizontal (0); });
// 882 is half of 1764, the value the end scene uses. The vertical bars likewise use 0, 40 and 80.
const Snapshot::Registrar horMiddle ("scroll_horizontal_middle", [] (Snapshot::Context&) { return horizontal (882); });
const Snapshot::Registrar horEnd ("scroll_horizontal_end",       [] (Snapshot::Context&) { return horizontal (1764); });
const Snapshot::Registrar verStart ("scroll_vertical_start",     [] (Snapshot::Context&) { return vertical (0); });
const Snapshot::Registrar verMiddle ("scroll_vertical_middle",   [] (Snapshot::Context&) { return vertical (40); });
const Snapshot::Registrar verEnd ("scroll_vertical_end",         [] (Snapshot::Context&) { return vertical (80); });
}
