#include "tools/snapshot/SnapshotScene.h"
#include "controls/parameters/StsCont.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The parameter control: a knob at frames 0, 30 and 60 (and at the smallest
// edit scale), each button kind and selector in each state.
// Named, not anonymous: the scene files compile together.
namespace ParameterControlScenes
{
    // The control on a dark panel, as the front panel shows it.
    struct Backdrop : juce::Component
    {
        explicit Backdrop (std::unique_ptr<StsCont> c) : control (std::move (c))
        {
            addAndMakeVisible (*control);
            control->setTopLeftPosition (margin, margin);
            setSize (control->getWidth() + 2 * margin, control->getHeight() + 2 * margin);
        }

        void paint (juce::Graphics& g) override   { g.fillAll (juce::Colour (0xff2a2c2e)); }

        static constexpr int margin = 6;
        std::unique_ptr<StsCont> control;
    };

    // A value the instrument sends: the edit buffer stores it, then the control
    // shows it with its text, as the front panel's refresh does.
    void receiveValue (VoxletAudioProcessor& processor, StsCont& control, int value)
    {
        auto& device = processor.deviceModel;
        const auto parameter = control.getParameterIndex();
        device.programGroup->setEditBufferByte (parameter, value);
        control.setValueAndText (value, formatParameterValue (device.parameterTable.getDisplayKind (parameter), value));
    }

    // A pressed button: the value before the press, then the user's press,
    // which sets the value and holds the button down.
    Snapshot::Maker controlScene (int parameter, int value, float scale = 1.0f, bool pressed = false)
    {
        return [=] (Snapshot::Context& context) -> std::unique_ptr<juce::Component>
        {
            auto& processor = context.processor();
            processor.deviceModel.sharedImages.loadIcons();
            auto control = std::make_unique<StsCont> (&processor);
            control->bindToParameter (parameter);
            control->setScale (scale);
            receiveValue (processor, *control, pressed ? 1 - value : value);

            if (pressed)
            {
                const auto now = juce::Time::getCurrentTime();
                control->mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 5.0f, 5.0f },
                                                      juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                                      control.get(), control.get(), now, { 5.0f, 5.0f }, now, 1, false));
            }

            return std::make_unique<Backdrop> (std::move (control));
        };
    }

    const Snapshot::Registrar scenes[] =
    {
        { "parameter_knob_frame_0", controlScene (0, 0) },
        { "parameter_knob_frame_30", controlScene (0, 60) },
        { "parameter_knob_frame_60", controlScene (0, 120) },
        { "parameter_knob_frame_30_scale_038", controlScene (0, 60, 0.38f) },
        { "parameter_button_off", controlScene (3, 0) },
        { "parameter_button_on", controlScene (3, 1) },
        { "parameter_button_pressed", controlScene (3, 1, 1.0f, true) },
        { "parameter_half_left_off", controlScene (38, 0) },
        { "parameter_half_left_on", controlScene (38, 1) },
        { "parameter_half_right_off", controlScene (42, 0) },
        { "parameter_half_right_on", controlScene (42, 1) },
        { "parameter_two_led_0", controlScene (20, 0) },
        { "parameter_two_led_1", controlScene (20, 1) },
        { "parameter_three_way_0", controlScene (19, 0) },
        { "parameter_three_way_1", controlScene (19, 1) },
        { "parameter_three_way_2", controlScene (19, 2) },
        { "parameter_three_way_2_scale_038", controlScene (19, 2, 0.38f) },
    };
}
