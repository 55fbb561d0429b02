#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Shows a control on the colour of the panel it sits on, and acts on it as a
// user would (hover, press) so its states can be rendered.
namespace SceneBackdrop
{
    class Backdrop : public juce::Component
    {
    public:
        Backdrop (std::unique_ptr<juce::Component> c, juce::Colour colour, int margin)
            : control (std::move (c)), background (colour)
        {
            addAndMakeVisible (*control);
            const auto shown = control->getBoundsInParent();
            setSize (shown.getRight() + margin, shown.getBottom() + margin);
        }

        void paint (juce::Graphics& g) override
        {
            g.fillAll (background);

            if (paintOver)
                paintOver (g);
        }

        std::unique_ptr<juce::Component> control;
        juce::Colour background;
        std::function<void (juce::Graphics&)> paintOver;
    };

    // The control placed at (margin, margin) unless it has a place of its own.
    template <typename ControlType>
    std::unique_ptr<Backdrop> show (std::unique_ptr<ControlType> control, juce::Colour colour = juce::Colour (0xFF303030), int margin = 8)
    {
        if (control->getPosition().isOrigin())
            control->setTopLeftPosition (margin, margin);

        return std::make_unique<Backdrop> (std::move (control), colour, margin);
    }

    inline juce::MouseEvent mouseAt (juce::Component& c, int x, int y)
    {
        const auto now = juce::Time::getCurrentTime();
        const juce::Point<float> p ((float) x, (float) y);
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p,
                                 juce::ModifierKeys::leftButtonModifier,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &c, &c, now, p, now, 1, false);
    }

    inline void hover (juce::Component& c) { c.mouseEnter (mouseAt (c, 2, 2)); }
    inline void press (juce::Component& c, int x = 2, int y = 2) { c.mouseDown (mouseAt (c, x, y)); }
}
