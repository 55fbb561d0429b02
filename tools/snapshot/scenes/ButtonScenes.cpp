/*
 * Registers snapshot scenes for the small buttons, the LED, the check box and the labels. Each
 * scene holds a maker that builds a fresh control every time the scene is rendered. Button makers
 * go through registerStates, which registers one scene for each of the idle, hover and pressed
 * states and applies that state before show wraps the control. The remaining scenes are plain
 * Registrar entries in a const array. All registration therefore runs during static initialisation
 * of this translation unit.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "tools/snapshot/scenes/SceneBackdrop.h"
#include "controls/buttons/Check_But.h"
#include "controls/buttons/StBut.h"
#include "controls/buttons/StsBut.h"
#include "controls/buttons/SwitchLED.h"
#include "controls/labels/SimpleLabel.h"
#include "controls/labels/StsLabel.h"

// Named, not anonymous: the scene files compile together.
namespace ButtonScenes
{
    using namespace SceneBackdrop;

    enum class State { idle, hover, pressed };

    // Idle leaves the control untouched. Hover and pressed each call the SceneBackdrop helper of
    // that name, so a control gets at most one of them.
    void apply (juce::Component& c, State state)
    {
        if (state == State::hover)   hover (c);
        if (state == State::pressed) press (c);
    }

    // Registers three scenes named name_idle, name_hover and name_pressed, for example
    // stbut_90x18_pressed. Make must return a unique_ptr to a Component subclass. It is copied
    // into each maker and called again on every render, so a snapshot never inherits a hover or
    // press left over from another.
    template <typename Make>
    void registerStates (const juce::String& name, Make make)
    {
        const std::pair<const char*, State> states[] = {
            { "idle", State::idle }, { "hover", State::hover }, { "pressed", State::pressed },
        };

        // The state = state capture copies the structured binding into the closure, because C++17
        // cannot capture a structured binding by name.
        for (auto [suffix, state] : states)
            Snapshot::Registrar (name + "_" + suffix, [make, state = state] (Snapshot::Context&) -> std::unique_ptr<juce::Component>
            {
                auto control = make();
                // The state is applied to the bare control before show takes ownership of it.
                apply (*control, state);
                return show (std::move (control));
            });
    }

    std::unique_ptr<StsBut> stsBut (int style, int width, int height)
    {
        // The caption depends only on the style: framedStyle gets "MIDI" and any other style gets
        // "Receive".
        auto b = std::make_unique<StsBut> (style == StsBut::framedStyle ? "MIDI" : "Receive", 1, style);
        b->setButtonBounds (0, 0, width, height, true);
        return b;
    }

    std::unique_ptr<StBut> stBut()
    {
        auto b = std::make_unique<StBut> ("Strings", 1);
        b->setButtonBounds (0, 0, 90, 18);
        return b;
    }

    // A const instance of this struct exists only so that its constructor runs at static
    // initialisation. Its four registerStates calls yield twelve scenes.
    const struct ButtonSceneList
    {
        ButtonSceneList()
        {
            registerStates ("stsbut_picture_60x18", [] { return stsBut (StsBut::pictureStyle, 60, 18); });
            registerStates ("stsbut_picture_120x22", [] { return stsBut (StsBut::pictureStyle, 120, 22); });
            registerStates ("stsbut_framed_80x20", [] { return stsBut (StsBut::framedStyle, 80, 20); });
            registerStates ("stbut_90x18", [] { return stBut(); });
        }
    } buttonScenes;

    std::unique_ptr<juce::Component> switchLed (bool on)
    {
        // Both LED scenes share this maker. Only the setOn argument differs, and both use the same
        // dark colour passed to show.
        auto led = std::make_unique<SwitchLED> ("Follow banks", 12.0f);
        led->setOn (on);
        return show (std::move (led), juce::Colour (0xFF303030));
    }

    // The registered scenes press only an unchecked box, so checked and pressed are never
    // combined.
    std::unique_ptr<juce::Component> checkBox (bool checked, bool pressed)
    {
        auto box = std::make_unique<Check_But>();
        box->setup ("Send MIDI clock", 8, 200, 14.0f);
        box->setChecked (checked);

        if (pressed)
            press (*box);

        // The raw pointer is taken before the box is moved into the Backdrop, so the paintOver
        // callback can still reach it. It stays usable only while the backdrop that now holds the
        // box exists.
        auto* raw = box.get();
        auto backdrop = std::make_unique<Backdrop> (std::move (box), juce::Colour (0xFF303030), 8);
        backdrop->setSize (260, 31);
        // The backdrop runs this hook, which calls paintLabel on the box.
        backdrop->paintOver = [raw] (juce::Graphics& g) { raw->paintLabel (g); };
        return backdrop;
    }

    std::unique_ptr<juce::Component> stsLabel()
    {
        auto label = std::make_unique<StsLabel>();
        label->setSize (60, 20);
        label->setTextAndFont ("Ch 16", "Arial", 14.0f);
        label->setBoxColours (juce::Colours::black, juce::Colour (0xFF9F9F9F));
        return show (std::move (label));
    }

    std::unique_ptr<juce::Component> simpleLabel (const juce::String& text)
    {
        auto label = std::make_unique<SimpleLabel> (13.0f, juce::Colour (0xFF1C2A38), juce::Font::plain,
                                                    juce::Justification::centredLeft);
        // The text goes straight into the public text field. The too_long scene sends a longer
        // string down this same path.
        label->text = text;
        return show (std::move (label));
    }

    // Each element's constructor registers one scene, so this array adds eight. None of these
    // makers use the context.
    const Snapshot::Registrar scenes[] = {
        { "switchled_off", [] (Snapshot::Context&) { return switchLed (false); } },
        { "switchled_on", [] (Snapshot::Context&) { return switchLed (true); } },
        { "checkbut_unchecked", [] (Snapshot::Context&) { return checkBox (false, false); } },
        { "checkbut_checked", [] (Snapshot::Context&) { return checkBox (true, false); } },
        { "checkbut_pressed", [] (Snapshot::Context&) { return checkBox (false, true); } },
        { "stslabel_boxed", [] (Snapshot::Context&) { return stsLabel(); } },
        { "simplelabel_text", [] (Snapshot::Context&) { return simpleLabel ("Strings  37"); } },
        { "simplelabel_too_long", [] (Snapshot::Context&) { return simpleLabel ("Percussion and effects 112"); } },
    };
}
