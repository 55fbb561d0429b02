#pragma once

#include "controls/buttons/StsBut.h"

// The transfer progress box laid over the editor: a bar of 40 steps, a text
// line and a CANCEL button (id 999) whose stsbutListener is the owner. It
// covers and dims the whole owner area; the owner gives it the area again
// whenever that changes, and the box centres itself in it.
class ProgBar : public juce::Component
{
public:
    ProgBar (int areaWidth, int areaHeight);

    // Clamps the value to 0-40, shows the text and sizes the bar (9 pixels a step).
    void setProgress (int value, const juce::String& text);

    int getValue() const noexcept { return value; }
    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int cancelId = 999;
    static constexpr int pixelsPerStep = 9;

    StsBut cancelButton { "CANCEL", cancelId, StsBut::pictureStyle };
    juce::Label textLabel;
    juce::TextButton backgroundBar, valueBar;

private:
    int value = 0, minimum = 0, maximum = 40;
    juce::String text;
    int boxX = 0, boxHeight = 40, boxY = 0, boxWidth = 400;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgBar)
};
