#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;

// The front-panel control of one program parameter: a knob, a lit button, a
// two-LED or a three-way selector, by the parameter's control kind. It shows
// byte [parameter index] of the host program group's edit buffer, read afresh
// on every use, and edits it with the mouse: only an edit writes the clamped
// byte, reports it to the processor (host automation) and sends it as NRPN.
//
// Change messages: an edit of parameters 43-50 (the envelopes), and a press
// with the right button or below the smallest edit scale (request code 100,
// cleared again by the next left press).
class StsCont : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    explicit StsCont (VoxletAudioProcessor* owner);
    ~StsCont() override;

    void bindToParameter (int index);

    // Scale s of the unscaled 1764 x 330 panel: the control takes its base
    // rectangle times s, each edge truncated.
    void setScale (float s);

    int clampValue (int value) const;
    int knobFrameIndex (int value) const;

    // Shows a value (within the range on the knob) and its text; stores,
    // reports and sends nothing.
    void setValueAndText (int value, const juce::String& text);

    // The user's edit: stores and shows the clamped value; with notify it is
    // reported and sent even when unchanged.
    void applyValue (int value, bool notify);

    int getStoredValue() const;
    int getParameterIndex() const noexcept            { return parameterIndex; }
    int getLastChosenValue() const noexcept           { return lastChosenValue; }
    int getRequestCode() const noexcept               { return requestCode; }
    int getControlKind() const noexcept               { return controlKind; }
    int getKnobFrame() const noexcept                 { return knobFrame; }
    bool isPressed() const noexcept                   { return pressed; }
    float getScale() const noexcept                   { return scale; }
    const juce::String& getValueText() const noexcept { return valueText; }
    juce::Rectangle<float> getBaseBounds() const noexcept { return { baseX, baseY, baseWidth, baseHeight }; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;

    // A knob's value text at scale s: its font, the area it is centred in and
    // the backing behind it, in a knob `unscaledWidth` wide and `height` px high.
    static juce::Font valueFont (float s);
    static juce::Rectangle<int> valueArea (float s, int unscaledWidth, int height);
    static juce::Rectangle<float> valueBacking (const juce::String& text, float s, int unscaledWidth, int height);

    static constexpr int rightClickRequest = 100;
    static constexpr int firstEnvelopeParameter = 43, lastEnvelopeParameter = 50;

private:
    int minimum() const;
    float maximum() const;
    bool isButtonKind() const;
    int nextButtonValue() const;
    void pressButton();
    void paintKnob (juce::Graphics& g);
    void paintButton (juce::Graphics& g);
    void paintLeds (juce::Graphics& g, int value);
    void drawLed (juce::Graphics& g, float x, int cellX, int cellY);

    VoxletAudioProcessor* owner;
    float baseX = 0, baseY = 0, baseWidth = 0, baseHeight = 0;
    int parameterIndex = 0;
    int lastChosenValue = 0;
    int requestCode = 0;
    int knobIconKind = 0;
    int controlKind = 0;
    int displayKind = 0;
    int dragStartValue = 0;
    int unscaledWidth = 0, unscaledHeight = 0;
    bool dragging = false;
    bool pressed = false;
    int knobFrame = 0;
    int mouseDownY = 0, mouseDownX = 0;
    float scale = 1.0f;
    juce::Image ledPicture, buttonPicture;
    juce::String valueText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsCont)
};
