#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "editor/editbar/EnvelopeShape.h"

class StsResor;

// One ADSR graph of the envelope panel. Dragging a handle edits its stages and
// reports the change by its code and a change message; the owner moves the
// values into the section's parameter controls.
class Envel : public juce::Component,
              public juce::ChangeBroadcaster,
              public juce::Timer
{
public:
    // The codes left in `code` before each change message.
    enum EnvelCode { stagesChanged = 1, dragFinished = 66, dragStarted = 67, notEditable = 100 };

    // Sections of the front panel a graph belongs to.
    static constexpr int filterSection = 12, amplifierSection = 3;

    explicit Envel (StsResor& images);
    ~Envel() override;

    // Recomputes the corners and the curve from the stages.
    void computeEnvelopeShape();

    // The handle under (x, y) in pixels, or -1.
    int hitTestEnvelopeHandle (float x, float y) const;

    // The four stages at once; recomputes and repaints.
    void setStages (const EnvelopeStages& stages);
    EnvelopeStages getStages() const noexcept    { return { attack, decay, sustain, release }; }

    bool isDragging() const noexcept             { return dragging; }
    const EnvelopeShape::Corners& getCorners() const noexcept { return corners; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void timerCallback() override;

    static constexpr int finishDelayMs = 100;

    // The last EnvelCode.
    int code = 0;

    // Written one at a time by the edit surface, which then calls
    // computeEnvelopeShape and repaints.
    float attack = 30.0f, decay = 30.0f, sustain = 30.0f, release = 30.0f;
    int section = filterSection;
    float scale = 1.0f;
    const float minimumEditScale = 0.6f;

private:
    void report (int newCode);

    StsResor& images;
    juce::Path curve;
    EnvelopeShape::Corners corners {};
    EnvelopeStages atPress;
    bool dragging = false;
    int handle = EnvelopeShape::noHandle;
    juce::Point<int> pressPosition, lastPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Envel)
};
